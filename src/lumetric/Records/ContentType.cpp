/*
 * Maps a library asset type or an integer code to a `ContentType`, falling back to `unknown`.
 */
#include "lumetric/Records/ContentType.h"

#include <array>

namespace lumetric {

ContentType contentType(leafcore::AssetType assetType) {
  switch (assetType) {
    case leafcore::AssetType::book:
      return ContentType::book;
    case leafcore::AssetType::audiobook:
      return ContentType::audiobook;
    case leafcore::AssetType::pdf:
      return ContentType::PDF;
    default:
      return ContentType::unknown;
  }
}

ContentType contentTypeFromAssetCode(std::int64_t code) {
  using enum ContentType;
  constexpr std::array byCode{unknown, book, TXT, PDF, FLA, unknown, audiobook};
  // The range check guards the index: 6 gives `audiobook`, while -1 and 7 give `unknown`.
  return code >= 0 && code < std::ssize(byCode) ? byCode[code] : unknown;
}

}  // namespace lumetric
