#include <gmock/gmock.h>

#include "lumetric/Core/Internal/Referral.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace lumetric::test {
namespace {

TEST(Referral, KeepsOnlyWhatMayBeReportedOfAnAddress) {
  struct Case {
    const char* given;
    const char* kept;
    const char* campaign;
  };
  for (const Case& each : std::initializer_list<Case>{
           {"https://a.example/b?vndcg=g2&campaign_id=7&ct=t%201&at=aff&vndct=t2&secret=1",
            "https://a.example/b",
            R"({"campaignId":"7","fCampaignToken":"t 1","fAffiliateId":"aff",)"
            R"("fVndCampaignToken":"t2","fVndCampaignGroup":"g2"})"},
           {"https://a.example:8443/b?CT=t#top", "https://a.example:8443/b#top", "{}"},
           {"https://ann:secret@a.example/b", "https://a.example/b", "{}"},
           {"books://ann:secret@open/1?at=x", "books://open/1", R"({"fAffiliateId":"x"})"},
           {"file:///home/ann/Diary.epub", "file:///redacted/redacted.epub", "{}"},
           {"FILE://ann:secret@disk/ann.d/diary", "FILE://disk/redacted/redacted", "{}"},
           {"file:///home/ann/a.pdf?ct=t", "file:///redacted/redacted.pdf?ct=t", "{}"}}) {
    const Referral referral = parseReferral(URL::parse(each.given), "");
    ASSERT_TRUE(referral.url) << each.given;
    EXPECT_EQ(referral.url->absoluteString(), each.kept);
    EXPECT_EQ(encodeJSON(referral.campaign), each.campaign) << each.given;
  }
}

TEST(Referral, NamesOnlyTheVendorsOwnApplications) {
  EXPECT_EQ(parseReferral({}, "org.example.mail").app, "org.example.mail");
  for (const char* app : {"", "org.examples.mail", "ORG.example.mail", "net.org.example.mail"}) {
    EXPECT_EQ(parseReferral({}, app).app, "other") << app;
  }
}

}  // namespace
}  // namespace lumetric::test
