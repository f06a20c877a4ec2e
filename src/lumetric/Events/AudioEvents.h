#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Audio/AudioPlaybackSpeedChangeEvent.h"
#include "lumetric/Events/Audio/AudioSkipEvent.h"
#include "lumetric/Events/Audio/ListenEvent.h"
#include "lumetric/Events/Audio/PlayAttemptEvent.h"
#include "lumetric/Events/Audio/PlayEvent.h"
#include "lumetric/Events/Audio/StreamingBitrateChangeEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using AudioEvents = TypeList<AudioPlaybackSpeedChangeEvent,
                             AudioSkipEvent,
                             ListenEvent,
                             PlayAttemptEvent,
                             PlayEvent,
                             StreamingBitrateChangeEvent>;

}  // namespace lumetric
