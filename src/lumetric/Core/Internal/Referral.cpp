/*
 * Strips an opening address down to what may be reported and picks the campaign values out of its
 * query.
 */
#include "lumetric/Core/Internal/Referral.h"

#include "lumetric/BuildSettings.h"

namespace lumetric {
namespace {

URL redacted(const URL& file) {
  const std::string extension = file.pathExtension();
  // Both folder and name go: /Users/me/plan.pdf becomes /redacted/redacted.pdf, and a file without
  // an extension gets no dot.
  return file.withPath(extension.empty() ? "/redacted/redacted"
                                         : "/redacted/redacted." + extension);
}

CampaignData campaignOf(const URL& url) {
  const URL::QueryItems items = url.queryItems();
  const auto item = [&](std::string_view name) {
    const auto found = items.find(name);
    return found == items.end() ? std::nullopt : std::optional(found->second);
  };
  return {.campaignId = item("campaign_id"),
          .fCampaignToken = item("ct"),
          .fAffiliateId = item("at"),
          .fVndCampaignToken = item("vndct"),
          .fVndCampaignGroup = item("vndcg")};
}

}  // namespace

Referral parseReferral(const std::optional<URL>& url, std::string_view app) {
  Referral referral;
  referral.app = app.starts_with(settings::vendorBundlePrefix) ? app : "other";
  if (url && url->isFileURL()) {
    referral.url = redacted(*url).withoutCredentials();
  } else if (url) {
    referral.url = url->withoutQuery().withoutCredentials();
    // Reads the original address, since the one in the referral no longer has its query.
    referral.campaign = campaignOf(*url);
  }
  return referral;
}

}  // namespace lumetric
