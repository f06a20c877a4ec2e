#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Search/ClearedData.h"

namespace lumetric {

/// The user emptied the recent searches or the recently viewed items.
struct ClearSearchHistoryEvent {
  LUMETRIC_EVENT(optional(ClearedData, clearedData), required(EventData, eventData));
};

}  // namespace lumetric
