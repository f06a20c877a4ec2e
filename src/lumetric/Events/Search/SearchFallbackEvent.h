#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Search/SearchMethodData.h"

namespace lumetric {

/// A search fell back, for instance to the landing page; the method says how.
struct SearchFallbackEvent {
  LUMETRIC_EVENT(required(SearchMethodData, searchMethodData), required(EventData, eventData));
};

}  // namespace lumetric
