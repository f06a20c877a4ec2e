/*
 * Declares the records that describe an attempt to start playback, which is a separate type from
 * `PlayEvent` in the `AudioEvents` list.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Audio/BitRateData.h"
#include "lumetric/Records/Audio/ErrorData.h"
#include "lumetric/Records/Audio/ListeningActionSourceData.h"
#include "lumetric/Records/Audio/ListeningSessionData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/DoNotDisturbData.h"
#include "lumetric/Records/SeriesData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// The player tried to start playback.
struct PlayAttemptEvent {
  // `ErrorData` and `DoNotDisturbData` are required on each attempt, not just on one that fails.
  // The up-sell and the series are optional, so a recipe can push them as an empty
  // `std::optional`.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(ListeningSessionData, listeningSessionData),
                 required(ListeningActionSourceData, listeningActionSourceData),
                 required(BitRateData, bitRateData),
                 required(ErrorData, errorData),
                 optional(UpSellData, upSellData),
                 required(DoNotDisturbData, doNotDisturbData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
