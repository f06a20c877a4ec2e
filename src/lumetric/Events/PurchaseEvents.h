#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Purchase/GiftEvent.h"
#include "lumetric/Events/Purchase/GiftFailEvent.h"
#include "lumetric/Events/Purchase/PreorderAttemptEvent.h"
#include "lumetric/Events/Purchase/PreorderFailEvent.h"
#include "lumetric/Events/Purchase/PreorderSuccessEvent.h"
#include "lumetric/Events/Purchase/PurchaseAttemptEvent.h"
#include "lumetric/Events/Purchase/PurchaseFailEvent.h"
#include "lumetric/Events/Purchase/PurchaseSuccessEvent.h"
#include "lumetric/Events/Purchase/RedownloadAttemptEvent.h"
#include "lumetric/Events/Purchase/RedownloadCompleteEvent.h"
#include "lumetric/Events/Purchase/RedownloadFailEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using PurchaseEvents = TypeList<GiftEvent,
                                GiftFailEvent,
                                PreorderAttemptEvent,
                                PreorderFailEvent,
                                PreorderSuccessEvent,
                                PurchaseAttemptEvent,
                                PurchaseFailEvent,
                                PurchaseSuccessEvent,
                                RedownloadAttemptEvent,
                                RedownloadCompleteEvent,
                                RedownloadFailEvent>;

}  // namespace lumetric
