#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Audio/ListeningSessionData.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// One stretch of listening, which the host times and submits on its tracker.
struct ListenEvent {
  LUMETRIC_EVENT(required(ListeningSessionData, listeningSessionData),
                 required(ContentData, contentData),
                 optional(UpSellData, upSellData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
