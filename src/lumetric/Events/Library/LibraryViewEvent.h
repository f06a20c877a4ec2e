#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Library/LibraryData.h"
#include "lumetric/Records/Library/LibraryDisplayData.h"
#include "lumetric/Records/Library/LibrarySortData.h"

namespace lumetric {

/// A visit to the library screen, with what it held and how that was arranged.
struct LibraryViewEvent {
  LUMETRIC_EVENT(required(LibraryData, libraryData),
                 required(LibraryDisplayData, libraryDisplayData),
                 optional(LibrarySortData, librarySortData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
