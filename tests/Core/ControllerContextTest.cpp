/*
 * Checks what delivered events say about the host, the device and the session. `Phone` plays five
 * device services at once, and the fixture installs it before launching the controller. A typical
 * test sets something on the controller, runs one or more sessions and looks at the events that
 * came out. Two kinds of data are told apart: the context, which describes the state of things and
 * is repeated from event to event, and the session data of an event's own, such as a referral,
 * which one event takes.
 */
#include <thread>

#include "Support/ControllerFixture.h"
#include "lumetric/Platform/Base/Bundle.h"
#include "lumetric/Platform/Services/Device/Device.h"
#include "lumetric/Platform/Services/Device/Locale.h"
#include "lumetric/Platform/Services/Device/TimeZone.h"
#include "lumetric/Platform/Services/Device/UserNotificationCenter.h"
#include "lumetric/Platform/Services/Leaftools/LTAppGroup.h"
#include "lumetric/Platform/Services/Network/Reachability.h"

namespace lumetric::test {
namespace {

using namespace nlohmann::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One object implements all five services, so a test changes the device in a single place.
struct Phone final : Device, Locale, TimeZone, UserNotificationCenter, Reachability {
  DeviceInfo info() const override { return {"Phone9", "PhoneOS", "12.1", "12B7"}; }
  Language language() const override { return {"hi", "IN"}; }
  // Five and a half hours ahead of UTC: 5.5 × 3600 = 19800 seconds, an offset that whole hours
  // could not express.
  std::int32_t secondsFromUTC(Date /*date*/) const override { return 19'800; }
  NotificationAuthorizationStatus authorizationStatus() const override { return notifications; }
  Flags flags() const override { return reachable; }

  // Provisional permission is expected to count as opted in; a test may set another status before
  // its session.
  NotificationAuthorizationStatus notifications = NotificationAuthorizationStatus::provisional;
};

BridgedReaderyTreatmentData treatment(std::string name) {
  BridgedRemoteConfigNamespaceData only{};
  only.name = std::move(name);
  // Makes the optional hold an empty list, so the field is encoded as `[]`, as `treatmentJSON`
  // expects.
  only.treatmentIDs.emplace();
  return {{only}};
}

// The additional braces make an array with one object in it. The empty list has to be spelled out,
// since `{}` would be null.
JSON treatmentJSON(std::string name) {
  return {{"remoteConfigNamespaceData", {{{"name", name}, {"treatmentIDs", JSON::array()}}}}};
}

const auto link = URL::parse("https://books.example/1?ct=spring");
const JSON campaignJSON = {{"fCampaignToken", "spring"}};
// What `link` yields when it is set with the app "mail": the `ct` parameter becomes the campaign
// token, the query is dropped from the URL, and the app is reported as "other".
const JSON linkJSON = {
    {"referralData",
     {{"referringApplication", "other"}, {"referringInboundUrl", "https://books.example/1"}}},
    {"campaignData", campaignJSON}};

class ControllerContext : public ControllerFixture {
 protected:
  // The services must be in place before `launch`, so that the controller never sees others.
  // `phone` is declared further down but has an initialiser, so it exists before this body runs.
  ControllerContext() {
    services::replace<Device>(phone);
    services::replace<Locale>(phone);
    services::replace<TimeZone>(phone);
    services::replace<UserNotificationCenter>(phone);
    services::replace<Reachability>(phone);
    launch();
  }

  /// Ends the session with an event, and returns that as it was delivered.
  DeliveredEvent lastEvent() {
    // Must precede the end of the session, since it arranges the event that goes out with that end
    // and is then the last one delivered.
    tracker()->timeAppSessionEndEvent();
    endSession();
    return delivered().back();
  }

  const std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(ControllerContext, HoldsWhatTheHostAndTheDeviceSay) {
  // The answers are read by type: the number 2 counts as logged in, but the string "1" does not.
  // As a launch type, 2 means warm.
  host->answers = {{LMSessionDataKeyNimbixLoggedIn, 2},
                   {LMSessionDataKeyVendoraLoggedIn, "1"},
                   {LMSessionDataKeyNimbixDriveOptIn, true},
                   {LMSessionDataKeyHasWidgets, true},
                   {LMSessionDataKeyLaunchType, 2},
                   {LMSessionDataKeyJSVersion, "js-3"},
                   {LMSessionDataKeyStoreFrontID, "store-9"}};
  // These two settings come from user defaults and not from the delegate: the first shows as
  // `readingGoal`, the second as the name in `debugData`.
  leaftools::LTAppGroup::readery().userDefaults().set("RDReadingGoalsUserDefaultsKey", true);
  UserDefaults::suite(group).set("LMCustomAppBuild", "nightly");
  controller->setReferral(link, "mail");
  controller->setTreatmentData(treatment("home"));
  controller->appendUserExperience("tour_2");
  startSession();
  DeliveredEvent event = lastEvent();

  JSON expected = JSON::parse(R"({
    "sessionData": {
      "utcOffset": 19800, "countryCode": "IN", "languageCode": "hi", "nimbixAccountState": true,
      "vendoraAccountState": false, "startMethod": "externalLink", "productType": "org.example.host",
      "cellularRadioAccessTechnology": "wifi", "nimbixDriveStatus": "on",
      "notificationOptInStatus": "enabled", "readingGoal": "enabled",
      "onDevicePersonalization": false, "launchType": "warm", "isParallel": false,
      "isMainWindow": true, "isWidgetInstalled": true},
    "appData": {
      "appVersion": "4.2", "appBundleVersion": 17, "jsAppVersion": "js-3", "appBuildNumber": "17"},
    "deviceData": {
      "deviceModel": "Phone9", "devicePlatform": "PhoneOS", "osInstallVariant": "external",
      "osVersion": "12.1", "osBundleVersion": "12B7"},
    "debugData": {"name": "app_build=nightly"},
    "readeryTreatmentData": {"remoteConfigNamespaceData": [{"name": "home", "treatmentIDs": []}]},
    "userData": {"userStorefrontID": "store-9", "userID": "", "userExperience": ["tour_2"]}})");
  // The user ID is the host's own, so it is filled in here instead of being written into the text
  // above.
  expected["userData"]["userID"] = host->userID().value();
  EXPECT_EQ(event.context, expected);
  EXPECT_EQ(event.ownSessionData, linkJSON);
  // The treatments travel twice, in the context and in the event's own data.
  EXPECT_EQ(event.data["readeryTreatmentData"], treatmentJSON("home"));

  EXPECT_THAT(log->lines("Pushed referralData"), ElementsAre(HasSubstr("onlyOnce unique")));
  // The log lines name the controller's source file as the place of each push.
  EXPECT_THAT(log->lines("Pushed"), testing::Each(HasSubstr("Core/AnalyticsController.cpp")));
}

TEST_F(ControllerContext, HasDefaultsWithoutADelegate) {
  controller->setDelegate(nullptr);
  setMainBundle({});
  UserDefaults::suite(group).set(kLMCustomAppBuild, "");
  phone->notifications = NotificationAuthorizationStatus::denied;
  JSON context = contextOfASession();

  // Session, app, device and user data remain. There is neither `debugData` nor
  // `readeryTreatmentData`.
  EXPECT_THAT(context, testing::SizeIs(4));
  EXPECT_EQ(context["appData"].dump(),
            R"({"appVersion":"","appBundleVersion":0,"jsAppVersion":"","appBuildNumber":""})");
  EXPECT_EQ(context["userData"], JSON({{"userStorefrontID", ""}, {"userID", *host->userID()}}));
  // Only the end is compared, since the fields before it describe the device. Comparing text also
  // fixes the order of the fields.
  EXPECT_THAT(context["sessionData"].dump(),
              testing::EndsWith(R"("nimbixDriveStatus":"off","notificationOptInStatus":"disabled",)"
                                R"("readingGoal":"disabled","onDevicePersonalization":false,)"
                                R"("launchType":"unknown","isParallel":false,"isMainWindow":false,)"
                                R"("isWidgetInstalled":false})"));
}

TEST_F(ControllerContext, TheBuildNumberIsAnIntegerOrZero) {
  // The whole text must be one integer that fits into 64 bits. A single sign is allowed, so "+17"
  // gives 17, but "42.1" gives 0 and not 42. The last number is one more than the largest signed
  // 64-bit value, and gives 0 as well.
  for (const auto& [text, number] :
       std::map<std::string, std::int64_t>{{"+17", 17},
                                           {"-3", -3},
                                           {"42.1", 0},
                                           {"+-3", 0},
                                           {" 3", 0},
                                           {"9223372036854775808", 0}}) {
    setMainBundle({.identifier = "org.example.host", .version = text});
    EXPECT_EQ(contextOfASession()["appData"]["appBundleVersion"], number) << text;
  }
}

TEST_F(ControllerContext, TheStartMethodFollowsTheShortcutAndTheReferral) {
  // Runs a complete session for each case, so that no referral is left over for the next one.
  const auto after = [&](const std::optional<URL>& url, const std::string& app) {
    controller->setReferral(url, app);
    return contextOfASession()["sessionData"]["startMethod"];
  };
  // The notification content app counts even without a link. The book assets app does so only with
  // one: without it, the method is unknown.
  EXPECT_EQ(after({}, "org.example.readery.notification-content"), "notification");
  EXPECT_EQ(after(link, "org.example.book-assets"), "notification");
  EXPECT_EQ(after({}, "org.example.book-assets"), "unknown");
  EXPECT_EQ(after(link, "org.example.readery.product-page"), "productPageExtension");
  EXPECT_EQ(after(link, "org.example.readery.widget"), "widget");

  // The shortcut outweighs the widget's referral and stays in force until it is unset.
  controller->setLaunchedFromShortcutItem();
  EXPECT_EQ(after(link, "org.example.readery.widget"), "forceTouch");
  controller->unsetLaunchedFromShortcutItem();
  // No referral was set for this session, so the widget's has not outlived its own.
  EXPECT_EQ(contextOfASession()["sessionData"]["startMethod"], "homeScreenTap");
}

TEST_F(ControllerContext, AReferralIsPushedOnceAndItsCampaignUntilTheSessionEnds) {
  startSession();
  controller->setReferral(link, "mail");
  // The push happens on another thread, so the event may be submitted only once it is done.
  ASSERT_TRUE(log->waitFor("Pushed referralData"));
  tracker()->submitAppSessionStartEvent();
  EXPECT_EQ(delivered().back().ownSessionData, linkJSON);

  controller->refreshSessionDataIfActive();
  // The first event took the referral and the campaign. After a refresh the campaign is there
  // again, but the referral is not.
  EXPECT_EQ(lastEvent().ownSessionData, JSON({{"campaignData", campaignJSON}}));

  startSession();
  // The campaign has ended with its session, so the next one starts with neither.
  EXPECT_THAT(lastEvent().ownSessionData, IsEmpty());
}

TEST_F(ControllerContext, AReferralSetJustAfterAnEndBelongsToTheNextSession) {
  // The work queue is kept busy, with a refresh and the end waiting.
  std::promise<void> proceed;
  // `share` is needed because a std::function must be copyable, which a plain future is not. A
  // shared future can also be waited on repeatedly, so later "setUserID" calls pass at once after
  // `proceed` is set.
  host->onCall = [&, proceeded = proceed.get_future().share()](std::string_view call) {
    if (call == "setUserID") {
      proceeded.wait();
    }
  };
  session = controller->newSessionAssertion();
  tracker()->timeAppSessionEndEvent();
  controller->refreshSessionDataIfActive();
  session.reset();
  // The first session is already released, but its end is still waiting in the queue. A referral
  // credited to whichever session the queue has reached would land in the first one; the checks
  // below want it in the second.
  controller->setReferral(link, "mail");
  proceed.set_value();
  startSession();

  DeliveredEvent second = lastEvent();
  EXPECT_EQ(second.ownSessionData, linkJSON);
  EXPECT_EQ(second.context["sessionData"]["startMethod"], "externalLink");
  // The first event delivered is the end event of the first session, which must not have taken the
  // link.
  EXPECT_THAT(delivered().front().ownSessionData, IsEmpty());
}

// While a host reports steadily, each round's link comes as the last assertion of its session goes.
// The access queue is full, so the link's thread waits there for room, and the release, which does
// not wait, comes meanwhile. The referral and campaign ride once, in that session or the next, and
// never outside. Each session ends with an event, which takes what no event before has taken.
TEST_F(ControllerContext, AReferralSetAsTheLastAssertionGoesIsNeverLost) {
  constexpr int rounds = 5;
  tracker()->timeAppSessionEndEvent();
  std::atomic<bool> isReporting = true;
  std::jthread reporter([&] {
    while (isReporting) {
      // The number -1 keeps the reporter's events apart from the rounds' own numbers, which start
      // at 0.
      submitNumbered(*tracker(), -1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));  // The host's pace.
    }
  });
  tallykit::AccessQueue& queue = tallykit::AccessQueue::background();
  const auto address = [](int round) { return "https://books.example/" + std::to_string(round); };
  for (int round = 0; round < rounds; ++round) {
    startSession();
    // Two numbers mark the two sessions of a round: round 3 uses 6 in the first and 7 in the
    // second. They are used below to look up the session IDs.
    submitNumbered(*tracker(), 2 * round);
    {
      const SerialQueue::Admission mayOverfill(queue);
      // Nothing runs while the queue is suspended, so the empty tasks fill it up to its capacity
      // and stay there.
      queue.suspend();
      for (std::size_t task = 0; task < tallykit::AccessQueue::capacity; ++task) {
        queue.async([] {});
      }
      std::jthread link(
          [&] { controller->setReferral(URL::parse(address(round) + "?ct=spring"), "mail"); });
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // The release comes just after.
      session.reset();
      // Must come before the end of the block, where the destructor of `link` joins its thread.
      // That thread may be waiting for room, which only a running queue makes.
      queue.resume();
    }
    startSession();
    submitNumbered(*tracker(), 2 * round + 1);
    endSession();
  }
  isReporting = false;
  // The reporter must have stopped before the delivered events are counted.
  reporter.join();

  std::map<int, std::string> sessionOf;                       // By number.
  std::map<std::string, std::vector<DeliveredEvent>> takers;  // By address.
  for (const DeliveredEvent& event : delivered()) {
    // Each number of a round is submitted once, so `emplace` finds its one session. The reporter's
    // -1 keeps just its first session, which is never looked up.
    if (event.name == "Numbered") {
      sessionOf.emplace(event.data.at("number").at("value").get<int>(), event.sessionID);
    }
    const JSON& own = event.ownSessionData;
    // Events without a referral are gathered under a default key that no round asks for.
    takers[own.value("/referralData/referringInboundUrl"_json_pointer, "")].push_back(event);
  }
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto& its = takers[address(round)];
    // No taker would mean that the link was lost, and two that it was sent twice.
    ASSERT_THAT(its, testing::SizeIs(1));
    EXPECT_TRUE(its.at(0).ownSessionData.contains("campaignData"));
    // Either session of the round will do, since the link and the release race with each other.
    EXPECT_THAT(its.at(0).sessionID,
                testing::AnyOf(sessionOf.at(2 * round), sessionOf.at(2 * round + 1)));
  }
}

TEST_F(ControllerContext, AReferralThatNoEventTookEndsWithItsSession) {
  controller->setReferral(link, "mail");
  // The session opens and closes with no event in it, so nothing takes the referral.
  controller->newSessionAssertion().reset();
  // Submitted while no session is open, this event must not take the referral either. It is the
  // first one delivered.
  tracker()->submitAppSessionStartEvent();

  startSession();
  EXPECT_THAT(lastEvent().ownSessionData, IsEmpty());
  EXPECT_THAT(delivered().front().ownSessionData, IsEmpty());
}

TEST_F(ControllerContext, AReferralRidesOnTheFirstEventOfAColdOrAWarmLaunch) {
  // Submitting from "didStart" makes this the first event of each session. The link was set before
  // that session began.
  host->onCall = [this](std::string_view call) {
    if (call == "didStart") {
      tracker()->submitAppSessionStartEvent();
    }
  };
  for (int launch = 0; launch < 2; ++launch) {
    controller->setReferral(link, "mail");
    startSession();
    lastEvent();
  }
  std::vector<JSON> taken;
  for (const DeliveredEvent& event : delivered()) {
    taken.push_back(event.ownSessionData);
  }
  // Each launch gives a start event and an end event. Nothing asks for a refresh in between, so
  // the end event does not repeat the campaign.
  EXPECT_THAT(taken, ElementsAre(linkJSON, JSON::object(), linkJSON, JSON::object()));
}

TEST_F(ControllerContext, AnEventKeepsItsContextAndTheLastHasTheLastRefresh) {
  host->answers = {{LMSessionDataKeyStoreFrontID, "US"}};
  controller->setTreatmentData(treatment("A"));
  startSession();
  tracker()->submitAppSessionStartEvent();
  // The changes come after the first event has been submitted, so that one must still report US
  // and A, while the end event reports DE and B.
  host->answers = {{LMSessionDataKeyStoreFrontID, "DE"}};
  controller->setTreatmentData(treatment("B"));
  DeliveredEvent last = lastEvent();

  DeliveredEvent first = delivered().front();
  EXPECT_EQ(first.context["userData"]["userStorefrontID"], "US");
  EXPECT_EQ(first.context["readeryTreatmentData"], treatmentJSON("A"));
  EXPECT_EQ(last.context["userData"]["userStorefrontID"], "DE");
  EXPECT_EQ(last.context["readeryTreatmentData"], treatmentJSON("B"));
}

TEST_F(ControllerContext, AUserExperienceReplacesTheFirstEntryThatBeginsWithItsKey) {
  const auto after = [&](std::initializer_list<const char*> entries) {
    startSession();
    for (const char* entry : entries) {
      controller->appendUserExperience(entry);
    }
    endSession();
    return processor->context()["userData"]["userExperience"].get<std::vector<std::string>>();
  };
  // The key is the part before the underscore. "abc_2" takes the place of "abc_1", while
  // "abcdef_9" finds no entry that begins with "abcdef" and is appended.
  EXPECT_THAT(after({"abc_1", "abc_2", "xyz", "abcdef_9"}),
              ElementsAre("abc_2", "xyz", "abcdef_9"));
  // The list lives on from session to session. Both "abc_2" and "abcdef_9" begin with "ab", but
  // only the first is replaced, and the new entry takes its position.
  EXPECT_THAT(after({"ab_0"}), ElementsAre("ab_0", "xyz", "abcdef_9"));
  EXPECT_THAT(after({""}), ElementsAre("ab_0", "xyz", "abcdef_9", ""));
  EXPECT_THAT(after({"_1", "_2"}), ElementsAre("ab_0", "xyz", "abcdef_9", "_2"));
}

TEST_F(ControllerContext, ConcurrentTreatmentSettersLeaveExactlyOneRecord) {
  {
    // The threads are joined as this vector goes out of scope, so all 4 × 300 calls are over
    // before the session starts.
    std::vector<std::jthread> setters;
    for (int thread = 0; thread < 4; ++thread) {
      setters.emplace_back([this, thread] {
        for (int round = 0; round < 300; ++round) {
          controller->setTreatmentData(treatment(std::to_string(thread)));
        }
      });
    }
  }
  startSession();
  DeliveredEvent event = lastEvent();
  EXPECT_FALSE(event.data["readeryTreatmentData"].is_null());
  // Whichever setter came last, both places must hold its value. If two setters could interleave,
  // the event's data and the context might name different threads.
  EXPECT_EQ(event.data["readeryTreatmentData"], event.context["readeryTreatmentData"]);

  // Clearing removes the record from both places. Had the setters left a second one behind, it
  // would show up now.
  controller->setTreatmentData(std::nullopt);
  startSession();
  event = lastEvent();
  EXPECT_FALSE(event.data.contains("readeryTreatmentData"));
  EXPECT_FALSE(event.context.contains("readeryTreatmentData"));
}

}  // namespace
}  // namespace lumetric::test
