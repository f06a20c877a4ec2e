#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

namespace lumetric {

/// What the user did with a media item, and the state of its player. The words and the unit of time
/// are the host's own.
struct MediaEngagementData {
  std::string mediaPlayMethod;
  std::int64_t mediaTimePlayed;
  std::string mediaUserAction;
  std::string videoMode;
  std::string muteStatus;
  bool isBuffering;
  bool isFailed;
  bool isMediaCompleted;
  std::string isPlaying;  ///< A string, as the collector expects it.
};

}  // namespace lumetric
