// Checks what the collector receives from a random host against what that knew at each call. To
// play a sequence again, set LUMETRIC_TEST_SEED to the seed that its failure has printed.

#include <cstdlib>

#include "Support/RandomHost.h"

namespace lumetric::test {
namespace {

using namespace nlohmann::literals;

/// The parameter says whether the secure store is slow.
class HostSequence : public RandomHost, public testing::WithParamInterface<bool> {
 protected:
  HostSequence() : RandomHost(GetParam()) {}

  void checkSession(const DeliveredEvent& event, std::size_t number) {
    const Report& known = reports.at(number);
    ASSERT_EQ(event.sessionID.empty(), known.session == 0);
    ASSERT_EQ(sessionIDs.emplace(known.session, event.sessionID).first->second, event.sessionID);
    ASSERT_EQ(sessions.emplace(event.sessionID, known.session).first->second, known.session);
    ASSERT_TRUE(known.session == 0 || number >= std::exchange(nextNumbers[known.session], number));
  }

  void checkReferral(const DeliveredEvent& event, const Report& known) const {
    const JSON& own = event.ownSessionData;
    ASSERT_EQ(own.value("/referralData/referringInboundUrl"_json_pointer, ""), known.referral);
    ASSERT_EQ(own.contains("campaignData"), known.carriesCampaign);
  }

  /// Nothing in it is younger than the event, unless it is the session's first and came late.
  void checkContext(const DeliveredEvent& event, std::size_t number) {
    const Report& known = reports.at(number);
    const JSON& userData = event.context.at("userData");
    const std::string experience = userData.value("/userExperience/0"_json_pointer, "refresh_0");
    const int refreshes = std::stoi(experience.substr(experience.find('_') + 1));
    const bool isFirst =
        firstContexts.emplace(known.session, event.context).first->second == event.context;
    const bool mayBeYounger = isFirst && !known.hadContext;

    ASSERT_GE(refreshes, known.refreshesBeforeSession);
    ASSERT_TRUE(mayBeYounger || refreshes <= known.refreshes);
    ASSERT_TRUE(reportsBeforeUser.contains(userData.at("userID")));
    ASSERT_TRUE(mayBeYounger || reportsBeforeUser.at(userData.at("userID")) <= number);
  }

  /// Only a session with a reset inside may join two users.
  void checkLinks(const DeliveredEvent& event, const Report& known) {
    const std::string user = event.context.at("userData").at("userID");
    const std::string pseudonym = event.data.at("contentData").at("contentUserID");
    ASSERT_TRUE(known.pseudonym.empty() || pseudonym == known.pseudonym);
    if (!sessionsWithAReset.contains(known.session)) {
      ASSERT_EQ(users.emplace(event.sessionID, user).first->second, user);
      ASSERT_TRUE(pseudonym.empty() || users.emplace(pseudonym, user).first->second == user);
    }
  }

  std::map<int, std::string> sessionIDs;
  std::map<std::string, int> sessions;
  std::map<int, std::size_t> nextNumbers;
  std::map<int, JSON> firstContexts;
  std::map<std::string, std::string> users;  // By session identifier, and by pseudonym.
};

TEST_P(HostSequence, EveryEventTellsTheTruth) {
  const char* chosen = std::getenv("LUMETRIC_TEST_SEED");
  const unsigned seed = chosen ? std::stoul(chosen) : std::random_device()();
  SCOPED_TRACE("LUMETRIC_TEST_SEED=" + std::to_string(seed));
  play(seed);

  std::set<std::size_t> numbers;
  for (const DeliveredEvent& event : delivered()) {
    if (event.name != "ReportAnIssueEvent") {
      continue;
    }
    const std::size_t number = event.data.at("contentData").at("supplementalContentCount");
    SCOPED_TRACE("event " + std::to_string(number) + " with " + event.context.dump());
    ASSERT_TRUE(numbers.insert(number).second);
    checkSession(event, number);
    checkReferral(event, reports.at(number));
    if (!event.sessionID.empty()) {
      checkContext(event, number);
      checkLinks(event, reports.at(number));
    }
    ASSERT_FALSE(HasFailure());
  }
  EXPECT_EQ(numbers.size(), reports.size());
}

INSTANTIATE_TEST_SUITE_P(, HostSequence, testing::Bool());

}  // namespace
}  // namespace lumetric::test
