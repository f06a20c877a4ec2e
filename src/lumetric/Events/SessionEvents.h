#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Session/AccountEvent.h"
#include "lumetric/Events/Session/AccountScreenViewEvent.h"
#include "lumetric/Events/Session/AppResignEvent.h"
#include "lumetric/Events/Session/AppResumeEvent.h"
#include "lumetric/Events/Session/AppSessionEndEvent.h"
#include "lumetric/Events/Session/AppSessionStartEvent.h"
#include "lumetric/Events/Session/CellularToggleEvent.h"
#include "lumetric/Events/Session/RemoteConfigChangeEvent.h"
#include "lumetric/Events/Session/ResetPrivateIDsEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using SessionEvents = TypeList<AccountEvent,
                               AccountScreenViewEvent,
                               AppResignEvent,
                               AppResumeEvent,
                               AppSessionEndEvent,
                               AppSessionStartEvent,
                               CellularToggleEvent,
                               RemoteConfigChangeEvent,
                               ResetPrivateIDsEvent>;

}  // namespace lumetric
