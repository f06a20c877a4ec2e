#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Exposure/BrickExposureEvent.h"
#include "lumetric/Events/Exposure/ContentExposureEvent.h"
#include "lumetric/Events/Exposure/ContextualActionSheetExposureEvent.h"
#include "lumetric/Events/Exposure/DialogExposureEvent.h"
#include "lumetric/Events/Exposure/FlowcaseExposureEvent.h"
#include "lumetric/Events/Exposure/SectionExposureEvent.h"
#include "lumetric/Events/Exposure/SeriesExposureEvent.h"
#include "lumetric/Events/Exposure/ShareSheetExposureEvent.h"
#include "lumetric/Events/Exposure/SwooshExposureEvent.h"
#include "lumetric/Events/Exposure/UnifiedMessageExposureEvent.h"
#include "lumetric/Events/Exposure/WidgetExposureEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using ExposureEvents = TypeList<BrickExposureEvent,
                                ContentExposureEvent,
                                ContextualActionSheetExposureEvent,
                                DialogExposureEvent,
                                FlowcaseExposureEvent,
                                SectionExposureEvent,
                                SeriesExposureEvent,
                                ShareSheetExposureEvent,
                                SwooshExposureEvent,
                                UnifiedMessageExposureEvent,
                                WidgetExposureEvent>;

}  // namespace lumetric
