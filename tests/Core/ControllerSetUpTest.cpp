#include "Support/ControllerFixture.h"
#include "Support/EmitFixture.h"
#include "Support/TestClock.h"
#include "lumetric/Core/DebugEventProcessor.h"
#include "lumetric/Core/Defaults.h"
#include "lumetric/Core/SessionActor.h"
#include "lumetric/Platform/Base/UserDefaults.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControllerSetUp : public ControllerFixture {
 protected:
  /// By how many milliseconds a newly started controller shifts its times.
  std::int64_t jitter(Dictionary configuration) {
    host->answers = std::move(configuration);
    controller->start();
    tracker()->submitAppSessionStartEvent();
    const std::int64_t sent = processor->takeEvents().at(0).data["eventData"]["timestamp"];
    return sent - TestClock::startMilliseconds;
  }

  ScopedClock clock;
};

TEST_F(ControllerSetUp, JitterIsTheProvidersUnlessTheDefaultsOverrideIt) {
  const auto between = [](Value enabled, int lower, int upper) {
    return Dictionary{{kLMJitterTimestampEnabled, std::move(enabled)},
                      {kLMJitterTimestampLowerBound, lower},
                      {kLMJitterTimestampUpperBound, upper}};
  };
  using testing::AllOf, testing::Ge, testing::Le;

  EXPECT_EQ(jitter({}), 0);
  EXPECT_EQ(jitter(between("1", 5, 5)), 0);
  EXPECT_EQ(jitter(between(1, 5, 5)), 5000);
  EXPECT_THAT(jitter({{kLMJitterTimestampEnabled, true}, {kLMJitterTimestampLowerBound, 599}}),
              AllOf(Ge(599'000), Le(600'000)));
  EXPECT_THAT(jitter({{kLMJitterTimestampEnabled, true}, {kLMJitterTimestampUpperBound, -599}}),
              AllOf(Ge(-600'000), Le(-599'000)));

  EXPECT_EQ(Defaults::analyticsJitterLowBoundValue(), -600);
  EXPECT_EQ(Defaults::analyticsJitterUpperBoundValue(), 600);
  Defaults::setAnalyticsJitterSettingsEnabled(true);
  Defaults::setAnalyticsJitterLowBoundValue(31);
  Defaults::setAnalyticsJitterUpperBoundValue(30);
  EXPECT_THAT(jitter(between(false, 5, 5)), AllOf(Ge(30'000), Le(31'000)));
}

TEST_F(ControllerSetUp, EveryProcessorGetsTheEventsAndOtherObjectsAreSkipped) {
  UserDefaults::standard().set(LMTallykitUseDebugProcessor, true);
  host->processors = {std::make_shared<Object>(), nullptr, processor};
  launch();
  tracker()->submitAppSessionStartEvent();

  EXPECT_THAT(namesOf(delivered()), ElementsAre("AppSessionStartEvent"));
  EXPECT_THAT(namesOf(processor->takeEvents()), ElementsAre("AppSessionStartEvent"));
  EXPECT_THAT(log->lines("Tallykit.Events"), testing::SizeIs(1));
  ASSERT_TRUE(SessionActor::shared().drain(patience));
  EXPECT_THAT(contentOf(AppManager::shared().debugProcessor()->storagePath()),
              testing::HasSubstr("AppSessionStartEvent"));
}

TEST_F(ControllerSetUp, OnlyAStartAfterUploadsWereEnabledUploads) {
  AppManager::shared().startAppSession(group, /*enableUploads=*/false);
  controller->start();
  const auto early = tracker();
  launch();
  EXPECT_EQ(AppManager::shared().debugProcessor(), nullptr);

  early->submitAppSessionStartEvent();
  EXPECT_THAT(delivered(), IsEmpty());
  submitNumbered(*tracker(), 1);
  EXPECT_THAT(namesOf(delivered()), ElementsAre("Numbered"));
}

// A host that starts in the wrong order hears of it, once for each mistake, and what it must call.
TEST_F(ControllerSetUp, AStartInTheWrongOrderIsLogged) {
  EXPECT_EQ(controller->applicationTracker(), nullptr);
  EXPECT_THAT(log->lines("error"),
              ElementsAre("error Lumetric.AnalyticsController: The application tracker is null "
                          "until start() has been called"));

  log->clear();
  controller->start();
  submitNumbered(*tracker(), 1);
  submitNumbered(*tracker(), 2);
  settle();
  const std::string refusal =
      "error Lumetric.AnalyticsController: Unable to upload <private>: call "
      "AppManager::startAppSession() before the controller's start()";
  EXPECT_THAT(log->lines("error"), ElementsAre(refusal, refusal));
}

TEST_F(ControllerSetUp, ASubclassOverridesWhatTheRuntimeCalls) {
  struct Counting final : AnalyticsController {
    explicit Counting(int first) : appended(first) {}
    void appendUserExperience(const std::string& /*userExperience*/) override { ++appended; }
    int appended;
  };
  const auto counting = AnalyticsController::create<Counting>(10);
  runtime::send(counting, "appendUserExperience:", {"a_1"});
  EXPECT_EQ(counting->appended, 11);
}

TEST_F(ControllerSetUp, AHostCanDriveItAllByName) {
  const auto send = [](const Value& receiver, std::string_view selector, const Array& with = {}) {
    const runtime::Result result = runtime::send(receiver, selector, with);
    EXPECT_EQ(result.status, runtime::Status::ok) << selector;
    return result.value;
  };
  const Value manager = create("LMAppManager", "sharedManager");
  send(manager, "startAppSessionWithApplicationGroupIdentifier:enableUploads:", {group, true});
  ASSERT_TRUE(becomesReady(AppManager::shared().flush()));
  EXPECT_EQ(send(manager, "url"), Value(server.url()));
  EXPECT_EQ(send(manager, "name"), Value("readery-bag"));

  const Value named = create("LMAnalyticsController", "init");
  send(named, "setDelegate:", {host});
  send(named, "setUserConfiguration:", {host});
  send(named, "setConfigurationProvider:", {host});
  send(named, "start");
  send(named, "setReferralURL:app:", {"https://books.example/1?ct=t", nullptr});
  send(named, "setTreatmentData:", {runtime::toValue(BridgedReaderyTreatmentData{})});
  send(named, "setLaunchedFromShortcutItem");
  send(named, "resetPrivateData:", {nullptr});
  {
    const Value assertion = send(send(named, "applicationTracker"), "newSessionAssertion");
    EXPECT_EQ(send(named, "sessionStartTime"), Value(TestClock::start));
    EXPECT_FALSE(send(named, "contentUserIDForContentID:", {"b1"}).isNull());
  }
  EXPECT_EQ(send(named, "waitForSessionEnd:", {-1}), Value(true));
  send(manager, "appSessionDidTerminate");

  DeliveredEvent event = delivered().at(0);
  EXPECT_EQ(event.name, "ResetPrivateIDsEvent");
  EXPECT_EQ(event.ownSessionData["referralData"]["referringApplication"], "other");
  EXPECT_EQ(event.context["sessionData"]["startMethod"], "forceTouch");
  EXPECT_TRUE(event.context.contains("readeryTreatmentData"));

  EXPECT_THAT(runtime::scriptMembers(named),
              ElementsAre(testing::Field(&runtime::ScriptMember::name, "appendUserExperience"),
                          testing::Field(&runtime::ScriptMember::name, "applicationTracker")));
}

}  // namespace
}  // namespace lumetric::test
