#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// A moment at which the application may ask for a review.
enum class LocationType {
  unknown,
  postReading,
  fromContextualActionSheet,
  fromReadingNowFinish,
  fromAddToFinishCollection,
  fromLibraryFinish,
  postPurchase,
  postWTR,
  postReadingGoalChange,
  postRatingAContent
};

}  // namespace lumetric
