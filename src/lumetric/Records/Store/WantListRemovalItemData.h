#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/ContentType.h"

namespace lumetric {

/// One title that left the want list. It travels only inside `WantListRemovalData`.
struct WantListRemovalItemData {
  std::string contentPrivateID;
  std::string contentUserID;
  ContentType contentType;
  std::string contentID;

  /// The item that stands for `content`, with the identifiers that it holds.
  [[nodiscard]] static WantListRemovalItemData from(const ContentData& content) {
    return {.contentPrivateID = content.contentPrivateID,
            .contentUserID = content.contentUserID,
            .contentType = content.contentType,
            .contentID = content.contentID};
  }
};

}  // namespace lumetric
