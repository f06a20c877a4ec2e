/*
 * Lists the dialogs that `DialogData` can carry; `unknown` comes first, so a value-initialized
 * `DialogType` holds it.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// A dialog of the application.
enum class DialogType {
  unknown,
  bookUpdateAvailable,
  bookUnavailable,
  viewCorvaneID,
  enterNickname,
  sortReviews,
  reviewSubmissionError,
  notification,
  removeRatingAndReviewConfirmation,
  seriesSortError
};

}  // namespace lumetric
