/*
 * Passes a content type as an integer, from 0 for `unknown` to 6 for `vendoraGiftCard`;
 * `nativeValue` reads 7 as `unknown`.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Records/ContentType.h"

namespace lumetric {

/// The integer codes of `ContentType`.
enum class BridgedContentType : std::int64_t {
  unknown,
  book,
  audiobook,
  PDF,
  TXT,
  FLA,
  vendoraGiftCard
};
LUMETRIC_MIRRORS(BridgedContentType, ContentType);

}  // namespace lumetric
