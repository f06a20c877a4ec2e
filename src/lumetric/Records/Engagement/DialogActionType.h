#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The usual answers to a dialog. No record holds one: `DialogActionData` takes its `rawValue`, or
/// any other word.
enum class DialogActionType {
  unknown,
  updateNow,
  updateLater,
  ok,
  viewAccountSettings,
  signOut,
  passmend,
  cancel,
  sortMostHelpful,
  sortMostFavorable,
  sortMostCritical,
  sortMostRecent,
  none,
  settings,
  removeRatingAndReview
};

}  // namespace lumetric
