#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

namespace lumetric {

/// The marketing campaign named in the query of the address that opened the application.
struct CampaignData {
  std::optional<std::string> campaignId{};         ///< From "campaign_id".
  std::optional<std::string> fCampaignToken{};     ///< From "ct".
  std::optional<std::string> fAffiliateId{};       ///< From "at".
  std::optional<std::string> fVndCampaignToken{};  ///< From "vndct".
  std::optional<std::string> fVndCampaignGroup{};  ///< From "vndcg".
};

}  // namespace lumetric
