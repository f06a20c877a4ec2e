#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/LibraryEditData.h"

namespace lumetric {

/// The user shared, collected or removed a selection of titles, or began to and cancelled.
struct LibraryDataEditEvent {
  LUMETRIC_EVENT(required(LibraryEditData, libraryEditData), required(EventData, eventData));
};

}  // namespace lumetric
