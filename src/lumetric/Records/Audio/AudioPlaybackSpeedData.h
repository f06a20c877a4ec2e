#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric {

/// The playback speed after and before a change.
struct AudioPlaybackSpeedData {
  float playbackSpeed;
  float previousPlaybackSpeed;
};

}  // namespace lumetric
