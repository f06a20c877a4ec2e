#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Reader/PageTurnFeatureData.h"

namespace lumetric {

/// The user chose how pages turn.
struct PageTurnSettingEvent {
  LUMETRIC_EVENT(required(PageTurnFeatureData, pageTurnFeatureData),
                 required(EventData, eventData));
};

}  // namespace lumetric
