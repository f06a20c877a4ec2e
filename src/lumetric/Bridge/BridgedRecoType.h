/*
 * Numbers the recommendation types from 0 to 4; a case inserted midway would shift the codes of
 * those after it.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/RecoType.h"

namespace lumetric {

/// The integer codes of `RecoType`.
enum class BridgedRecoType : std::int64_t {
  unknown,
  nextInSeries,
  moreFromAuthor,
  readingHistory,
  previousPurchase
};
LUMETRIC_MIRRORS(BridgedRecoType, RecoType);

}  // namespace lumetric
