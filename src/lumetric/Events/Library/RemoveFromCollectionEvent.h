#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Library/CollectionData.h"

namespace lumetric {

/// A title was taken out of a collection.
struct RemoveFromCollectionEvent {
  LUMETRIC_EVENT(required(CollectionData, collectionData),
                 required(ContentData, contentData),
                 required(EventData, eventData));
};

}  // namespace lumetric
