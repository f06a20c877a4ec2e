#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/AudioEvents.h"
#include "lumetric/Events/EngagementEvents.h"
#include "lumetric/Events/ExposureEvents.h"
#include "lumetric/Events/LibraryEvents.h"
#include "lumetric/Events/PurchaseEvents.h"
#include "lumetric/Events/ReaderEvents.h"
#include "lumetric/Events/SearchEvents.h"
#include "lumetric/Events/SessionEvents.h"
#include "lumetric/Events/StoreEvents.h"

namespace lumetric {

/// Every event type of the library.
using AllEvents =
    decltype(SessionEvents() + ReaderEvents() + AudioEvents() + StoreEvents() + PurchaseEvents() +
             SearchEvents() + ExposureEvents() + EngagementEvents() + LibraryEvents());

}  // namespace lumetric
