#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The ground of a recommendation.
enum class RecoType { unknown, nextInSeries, moreFromAuthor, readingHistory, previousPurchase };

}  // namespace lumetric
