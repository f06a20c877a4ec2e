#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"

namespace lumetric {

/// A visit to the store's browse page.
struct BrowseStoreViewEvent {
  LUMETRIC_EVENT(required(EventData, eventData), required(TimedData, timedData));
};

}  // namespace lumetric
