/*
 * Declares the records that go with a jump in the audio, and reaches `AllEvents` through
 * `AudioEvents`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Audio/BitRateData.h"
#include "lumetric/Records/Audio/ErrorData.h"
#include "lumetric/Records/Audio/ListeningActionSourceData.h"
#include "lumetric/Records/Audio/SkipData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/SeriesData.h"

namespace lumetric {

/// The listener jumped to another place in the audio.
struct AudioSkipEvent {
  // `ListeningSessionData` is not part of this list, though the speed change and play attempt
  // events require it. Only the series may be left out.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(SkipData, skipData),
                 required(ListeningActionSourceData, listeningActionSourceData),
                 required(BitRateData, bitRateData),
                 required(ErrorData, errorData),
                 optional(SeriesData, seriesData),
                 required(EventData, eventData));
};

}  // namespace lumetric
