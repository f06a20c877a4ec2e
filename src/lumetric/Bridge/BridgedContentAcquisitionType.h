/*
 * Gives ContentAcquisitionType integer codes by order of declaration: unknown is 0, storeBought 1,
 * nonStoreBought 2. Reordering the enumerators would change them.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/ContentAcquisitionType.h"

namespace lumetric {

/// The integer codes of `ContentAcquisitionType`.
enum class BridgedContentAcquisitionType : std::int64_t { unknown, storeBought, nonStoreBought };
LUMETRIC_MIRRORS(BridgedContentAcquisitionType, ContentAcquisitionType);

}  // namespace lumetric
