/*
 * Declares the records that a report of a changed playback speed carries; `AudioEvents` lists the
 * type, which also puts it into `AllEvents`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Audio/AudioPlaybackSpeedData.h"
#include "lumetric/Records/Audio/BitRateData.h"
#include "lumetric/Records/Audio/ErrorData.h"
#include "lumetric/Records/Audio/ListeningActionSourceData.h"
#include "lumetric/Records/Audio/ListeningSessionData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// The listener made playback faster or slower.
struct AudioPlaybackSpeedChangeEvent {
  // The series is the one optional record, and `Emission::push` skips an empty `std::optional` of
  // it. No `TimedData` is listed, so this marks a moment, unlike `ListenEvent`.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(AudioPlaybackSpeedData, audioPlaybackSpeedData),
                 required(ListeningSessionData, listeningSessionData),
                 required(ListeningActionSourceData, listeningActionSourceData),
                 required(BitRateData, bitRateData),
                 required(ErrorData, errorData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
