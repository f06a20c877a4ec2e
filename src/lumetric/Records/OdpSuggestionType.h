#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The activity of the user on which a suggestion rests.
enum class OdpSuggestionType {
  indicatedMoreLikeThis,
  reviewed_3,
  reviewed_4,
  reviewed_5,
  read,
  finished,
  readSample,
  purchased,
  downloadedViaFamilySharing,
  sampled,
  addedToWantToRead,
  viewedProductPage
};

}  // namespace lumetric
