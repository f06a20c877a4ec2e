#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/LinkData.h"
#include "lumetric/Records/Store/RoomData.h"
#include "lumetric/Records/SuggestionData.h"
#include "lumetric/Records/UpSellData.h"

namespace lumetric {

/// A visit to a room of the store, and the link that led there.
struct RoomViewEvent {
  LUMETRIC_EVENT(required(RoomData, roomData),
                 required(LinkData, linkData),
                 optional(UpSellData, upSellData),
                 optional(SuggestionData, suggestionData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
