#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Library/AddToCollectionEvent.h"
#include "lumetric/Events/Library/BrowseCollectionScreenViewEvent.h"
#include "lumetric/Events/Library/CollectionAddEvent.h"
#include "lumetric/Events/Library/CollectionDescriptionEvent.h"
#include "lumetric/Events/Library/CollectionRemoveEvent.h"
#include "lumetric/Events/Library/CollectionScreenViewEvent.h"
#include "lumetric/Events/Library/FilterBarEvent.h"
#include "lumetric/Events/Library/GetStartedActionEvent.h"
#include "lumetric/Events/Library/GetStartedViewEvent.h"
#include "lumetric/Events/Library/GoalAdjustViewEvent.h"
#include "lumetric/Events/Library/GoalStateEvent.h"
#include "lumetric/Events/Library/HideBookEvent.h"
#include "lumetric/Events/Library/InitialAppStateQueryEvent.h"
#include "lumetric/Events/Library/LibraryDataEditEvent.h"
#include "lumetric/Events/Library/LibraryViewEvent.h"
#include "lumetric/Events/Library/ReadingGoalChangedEvent.h"
#include "lumetric/Events/Library/ReadingGoalReachedEvent.h"
#include "lumetric/Events/Library/RemoveFromCollectionEvent.h"
#include "lumetric/Events/Library/WelcomeActionEvent.h"
#include "lumetric/Events/Library/WelcomeScreenViewEvent.h"
#include "lumetric/Events/Library/YearInReviewExposureEvent.h"
#include "lumetric/Events/Library/YearInReviewViewEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using LibraryEvents = TypeList<AddToCollectionEvent,
                               BrowseCollectionScreenViewEvent,
                               CollectionAddEvent,
                               CollectionDescriptionEvent,
                               CollectionRemoveEvent,
                               CollectionScreenViewEvent,
                               FilterBarEvent,
                               GetStartedActionEvent,
                               GetStartedViewEvent,
                               GoalAdjustViewEvent,
                               GoalStateEvent,
                               HideBookEvent,
                               InitialAppStateQueryEvent,
                               LibraryDataEditEvent,
                               LibraryViewEvent,
                               ReadingGoalChangedEvent,
                               ReadingGoalReachedEvent,
                               RemoveFromCollectionEvent,
                               WelcomeActionEvent,
                               WelcomeScreenViewEvent,
                               YearInReviewExposureEvent,
                               YearInReviewViewEvent>;

}  // namespace lumetric
