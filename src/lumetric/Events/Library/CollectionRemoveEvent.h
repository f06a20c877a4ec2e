#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/SingleCollectionData.h"

namespace lumetric {

/// The user deleted a whole collection.
struct CollectionRemoveEvent {
  LUMETRIC_EVENT(required(SingleCollectionData, singleCollectionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
