#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric::leafcore {

/// The kind of an item in the host's library.
enum class AssetType { unknown, book, audiobook, pdf };

}  // namespace lumetric::leafcore
