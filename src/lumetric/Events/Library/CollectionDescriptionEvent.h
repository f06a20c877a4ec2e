#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/CollectionData.h"

namespace lumetric {

/// The user dealt with a collection's description. Its text is never sent.
struct CollectionDescriptionEvent {
  LUMETRIC_EVENT(required(CollectionData, collectionData), required(EventData, eventData));
};

}  // namespace lumetric
