#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Store/AllInSeriesViewEvent.h"
#include "lumetric/Events/Store/BrowseStoreViewEvent.h"
#include "lumetric/Events/Store/ContentDetailsViewEvent.h"
#include "lumetric/Events/Store/ContentDetailsViewScrollEvent.h"
#include "lumetric/Events/Store/DislikeEvent.h"
#include "lumetric/Events/Store/LoveEvent.h"
#include "lumetric/Events/Store/MediaEngageEvent.h"
#include "lumetric/Events/Store/PageViewEvent.h"
#include "lumetric/Events/Store/RatingEvent.h"
#include "lumetric/Events/Store/RemoveFromWantListEvent.h"
#include "lumetric/Events/Store/RemoveReviewAndRatingEvent.h"
#include "lumetric/Events/Store/ReportAnIssueCompletionEvent.h"
#include "lumetric/Events/Store/ReportAnIssueEvent.h"
#include "lumetric/Events/Store/ReportAnIssueViewEvent.h"
#include "lumetric/Events/Store/RoomViewEvent.h"
#include "lumetric/Events/Store/SeriesContextualSheetEvent.h"
#include "lumetric/Events/Store/SeriesDetailsViewEvent.h"
#include "lumetric/Events/Store/SeriesFilterEvent.h"
#include "lumetric/Events/Store/WantListAddEvent.h"
#include "lumetric/Events/Store/WriteReviewEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using StoreEvents = TypeList<AllInSeriesViewEvent,
                             BrowseStoreViewEvent,
                             ContentDetailsViewEvent,
                             ContentDetailsViewScrollEvent,
                             DislikeEvent,
                             LoveEvent,
                             MediaEngageEvent,
                             PageViewEvent,
                             RatingEvent,
                             RemoveFromWantListEvent,
                             RemoveReviewAndRatingEvent,
                             ReportAnIssueCompletionEvent,
                             ReportAnIssueEvent,
                             ReportAnIssueViewEvent,
                             RoomViewEvent,
                             SeriesContextualSheetEvent,
                             SeriesDetailsViewEvent,
                             SeriesFilterEvent,
                             WantListAddEvent,
                             WriteReviewEvent>;

}  // namespace lumetric
