#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lumetric/Platform/Base/URL.h"
#include "lumetric/Records/Session/CampaignData.h"

namespace lumetric {

/// What may be reported of the application and the address that opened the host.
struct Referral {
  /// The bundle identifier if it is one of the vendor's own, and otherwise "other".
  std::string app;

  /// The address without its user and password. A file's path is redacted down to its extension;
  /// any other address loses its query.
  std::optional<URL> url;

  /// What the query says of a campaign. That of a file address is not read.
  CampaignData campaign;
};

[[nodiscard]] Referral parseReferral(const std::optional<URL>& url, std::string_view app);

}  // namespace lumetric
