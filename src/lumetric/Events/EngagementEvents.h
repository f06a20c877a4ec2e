#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Engagement/AppReviewPromptRequestEvent.h"
#include "lumetric/Events/Engagement/ClickEvent.h"
#include "lumetric/Events/Engagement/DialogActionEvent.h"
#include "lumetric/Events/Engagement/DragDropEvent.h"
#include "lumetric/Events/Engagement/ExitLinkTapEvent.h"
#include "lumetric/Events/Engagement/NotificationEngagementEvent.h"
#include "lumetric/Events/Engagement/NotificationOptInActionEvent.h"
#include "lumetric/Events/Engagement/RemoveSuggestionCardEvent.h"
#include "lumetric/Events/Engagement/ShareEvent.h"
#include "lumetric/Events/Engagement/ShareSeriesEvent.h"
#include "lumetric/Events/Engagement/TabViewEvent.h"
#include "lumetric/Events/Engagement/ToolTipEvent.h"
#include "lumetric/Events/Engagement/UnifiedMessageActionEvent.h"
#include "lumetric/Events/Engagement/WidgetEngagementEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using EngagementEvents = TypeList<AppReviewPromptRequestEvent,
                                  ClickEvent,
                                  DialogActionEvent,
                                  DragDropEvent,
                                  ExitLinkTapEvent,
                                  NotificationEngagementEvent,
                                  NotificationOptInActionEvent,
                                  RemoveSuggestionCardEvent,
                                  ShareEvent,
                                  ShareSeriesEvent,
                                  TabViewEvent,
                                  ToolTipEvent,
                                  UnifiedMessageActionEvent,
                                  WidgetEngagementEvent>;

}  // namespace lumetric
