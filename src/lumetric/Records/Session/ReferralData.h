#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// Who opened the application, and with which address. It travels with one event of the session.
struct ReferralData {
  std::optional<std::string>
      referringApplication{};       ///< "other" unless it is one of the vendor's own.
  std::string referringInboundUrl;  ///< Without its query, credentials or local file name.
};

}  // namespace lumetric
