// Checks what the collector receives from a random host against what that knew at each call. To
// play a sequence again, set LUMETRIC_TEST_SEED to the seed that its failure has printed. Then the
// same for hosts whose callbacks report, take their time or follow links, and for hosts that start
// up in the wrong order.

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Support/CallbackHost.h"
#include "Support/RandomHost.h"
#include "lumetric/EventReporter/EventReporter.h"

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

struct CallbackCase {
  const char* name;
  CallbackBehaviour behaviour;
};

class HostCallbacks : public CallbackHost, public testing::WithParamInterface<CallbackCase> {
 protected:
  /// The events of each session, in order, by its identifier.
  static std::map<std::string, std::vector<DeliveredEvent>> bySession(
      const std::vector<DeliveredEvent>& events) {
    std::map<std::string, std::vector<DeliveredEvent>> sessions;
    for (const DeliveredEvent& event : events) {
      sessions[event.sessionID].push_back(event);
    }
    return sessions;
  }

  /// Each numbered event arrives once, in the session that it was reported in.
  void checkReports(const std::vector<DeliveredEvent>& events) {
    std::set<std::size_t> numbers;
    for (const DeliveredEvent& event : events) {
      if (event.name != "ReportAnIssueEvent") {
        continue;
      }
      const std::size_t number = event.data.at("contentData").at("supplementalContentCount");
      const Report& known = reports.at(number);
      SCOPED_TRACE("event " + std::to_string(number) + ", reported in " + known.call +
                   " of session " + std::to_string(known.session));
      EXPECT_TRUE(numbers.insert(number).second) << "it arrived twice";
      EXPECT_EQ(sessionIDs.emplace(known.session, event.sessionID).first->second, event.sessionID)
          << "it arrived in another session than the others reported in its session";
      EXPECT_EQ(sessions.emplace(event.sessionID, known.session).first->second, known.session)
          << "it arrived in the same session as those of another";
    }
    EXPECT_EQ(numbers.size(), reports.size()) << "numbered events were lost";
  }

  /// A referral rides on the first event of its session, and on no other event.
  void checkReferrals(const std::string& sessionID, const std::vector<DeliveredEvent>& events) {
    const auto session = sessions.find(sessionID);
    ASSERT_NE(session, sessions.end()) << "a session without a numbered event";
    const auto expected = referrals.find(session->second);
    for (std::size_t index = 0; index < events.size(); ++index) {
      const JSON& own = events.at(index).ownSessionData;
      const bool takes = index == 0 && expected != referrals.end();
      SCOPED_TRACE(events.at(index).name + " as event " + std::to_string(index) + " of session " +
                   std::to_string(session->second));
      EXPECT_EQ(own.value("/referralData/referringInboundUrl"_json_pointer, ""),
                takes ? expected->second : "");
      EXPECT_EQ(own.contains("campaignData"), takes);
    }
  }

  std::map<int, std::string> sessionIDs;
  std::map<std::string, int> sessions;
};

TEST_P(HostCallbacks, EveryEventTellsTheTruth) {
  play(GetParam().behaviour);
  const std::vector<DeliveredEvent> events = delivered();
  checkReports(events);

  // No session starts that nobody asked for, and each ends once.
  const auto sessionsDelivered = bySession(events);
  EXPECT_FALSE(sessionsDelivered.contains("")) << "events arrived outside any session";
  EXPECT_EQ(sessionsDelivered.size(), static_cast<std::size_t>(opened))
      << "the host and its processor started " << opened << " sessions";
  for (const auto& [sessionID, its] : sessionsDelivered) {
    EXPECT_EQ(std::ranges::count(namesOf(its), "AppSessionStartEvent"), 1) << sessionID;
    EXPECT_EQ(std::ranges::count(namesOf(its), "AppSessionEndEvent"), 1) << sessionID;
    checkReferrals(sessionID, its);
  }

  // The delegate heard of each session in order, and of no session twice or inside another.
  order.waitForEnds();
  EXPECT_EQ(order.faults(), "");
  EXPECT_EQ(order.sessions(), static_cast<std::size_t>(opened));

  // The processor asks in each didEndSession, when nothing is held.
  EXPECT_EQ(endAnswers.size(), static_cast<std::size_t>(opened));
  EXPECT_THAT(endAnswers, testing::Each(true)) << "waitForSessionEnd on the access queue";
}

using namespace std::chrono_literals;

const std::set<std::string, std::less<>> everyCallback = {"willStart",
                                                          "didStart",
                                                          "setUserID",
                                                          "resetSession",
                                                          "resetCompletion",
                                                          "willEnd",
                                                          "didEndSession"};

INSTANTIATE_TEST_SUITE_P(
    ,
    HostCallbacks,
    testing::Values(CallbackCase{"ReportInEveryCallback", {.reportingCalls = everyCallback}},
                    CallbackCase{"FollowALinkDuringASlowEnd",
                                 {.willEndTakes = 1500ms, .followsLinkDuringEnd = true}},
                    CallbackCase{"WaitInTheEndForALinkToBeFollowed",
                                 {.followsLinkDuringEnd = true, .waitsForLink = true}},
                    CallbackCase{"OpenASessionFromAProcessorDuringASlowDidEnd",
                                 {.reportingCalls = {"didEndSession"}, .didEndTakes = 500ms}},
                    CallbackCase{"AllAtOnce",
                                 {everyCallback,
                                  1500ms,
                                  500ms,
                                  /*followsLinkDuringEnd=*/true,
                                  /*waitsForLink=*/true}}),
    [](const testing::TestParamInfo<CallbackCase>& info) { return info.param.name; });

/// A host that starts up in the wrong order. Each event that it reports then is either delivered
/// or refused with one error line that names the call to make first.
class HostStartUp : public ControllerFixture {
 protected:
  /// Reports one event with `on` in a session, and says whether the collector has received it.
  bool arrives(const std::shared_ptr<LMTracker>& on) {
    watchdog("taking an assertion", [this] { session = controller->newSessionAssertion(); });
    watchdog("reporting", [&] { EventReporter::shared().emitReportAnIssueEvent(on, "b1", 0); });
    watchdog("ending the session", [this] { endSession(); });
    const auto events = watchdog("flushing", [this] { return delivered(); });
    return std::ranges::count(namesOf(events), "ReportAnIssueEvent") == 1;
  }

  /// The lines at one of `levels` that contain `text`.
  [[nodiscard]] std::size_t lines(std::string_view text,
                                  std::initializer_list<std::string_view> levels) const {
    return std::ranges::count_if(log->lines(text), [&](const std::string& line) {
      return std::ranges::any_of(levels, [&](std::string_view level) {
        return line.starts_with(level) && line.at(level.size()) == ' ';
      });
    });
  }

  [[nodiscard]] std::size_t errors(std::string_view text) const {
    return lines(text, {"error", "fault"});
  }

  Watchdog watchdog;
};

TEST_F(HostStartUp, StartBeforeStartAppSession) {
  controller->start();
  AppManager::shared().startAppSession(group, /*enableUploads=*/true);
  const std::shared_ptr<LMTracker> root = tracker();

  const std::size_t before = errors("startAppSession");
  if (!arrives(root)) {
    EXPECT_EQ(errors("startAppSession"), before + 1) << "the event was lost without a word";
  }
}

TEST_F(HostStartUp, NoStart) {
  AppManager::shared().startAppSession(group, /*enableUploads=*/true);
  const std::shared_ptr<LMTracker> root = tracker();
  EXPECT_EQ(root, nullptr);
  EXPECT_GT(lines("start()", {"default", "error", "fault"}), 0)
      << "asking for the application tracker before start() goes unsaid";

  const std::size_t before = errors("start()");
  if (!arrives(root)) {
    EXPECT_EQ(errors("start()"), before + 1) << "the event was lost without a word";
  }
}

}  // namespace
}  // namespace lumetric::test
