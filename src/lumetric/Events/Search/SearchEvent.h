#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SearchData.h"

namespace lumetric {

/// The user began a search.
struct SearchEvent {
  LUMETRIC_EVENT(optional(SearchData, searchData), required(EventData, eventData));
};

}  // namespace lumetric
