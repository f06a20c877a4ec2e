#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Records/ContentType.h"

namespace lumetric {

/// One title in the library, with its two pseudonyms.
struct LibraryItemTypeData {
  std::string contentPrivateID;
  std::string contentUserID;
  ContentType contentType;
  std::string contentID;
  bool isSample;
};

}  // namespace lumetric
