#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/Services/Leafcore/AssetType.h"

namespace lumetric {

/// The kind of a piece of content.
enum class ContentType { unknown, book, audiobook, PDF, TXT, FLA, vendoraGiftCard };

/// The content type of a library item.
[[nodiscard]] ContentType contentType(leafcore::AssetType assetType);

/// The content type that an asset's integer type code stands for.
[[nodiscard]] ContentType contentTypeFromAssetCode(std::int64_t code);

}  // namespace lumetric
