#include "Support/EmitFixture.h"
#include "lumetric/Events/Engagement/UnifiedMessageActionEvent.h"

namespace lumetric::test {
namespace {

using runtime::toValue;
using EngageEmit = EmitFixture;

TEST_F(EngageEmit, AnExitLinkLosesItsUserAndPasswordAndNothingElse) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://example.org/a%20b?q=1&to=x@y#top", "https://example.org/a%20b?q=1&to=x@y#top"},
      {"https://ann:secret@example.org:8443/a?q=1#top", "https://example.org:8443/a?q=1#top"},
      {"ftp://ann@example.org/file", "ftp://example.org/file"},
      {"mailto:help@example.org", "mailto:help@example.org"},
      {"../terms", "https://example.org/terms"},
      {"terms", "https://example.org/help/terms"},
  };
  const URL base =
      URL::parse("https://bob:secret@example.org/help/index#token=x&scope=a/b").value();
  for (const auto& [given, sent] : cases) {
    SCOPED_TRACE(given);
    const URL url = URL::parse(given, base).value();
    expectEmits({.event = "ExitLinkTapEvent",
                 .file = "EventReporter+Engage",
                 .pushes = {"ExternalLinkData"},
                 .records = {{"externalLinkData", {{"externalUrl", sent}}}}},
                {[&] { reporter.emitExitLinkTapEvent(*tracker, url); },
                 [&] {
                   send("emitExitLinkTapEventWithTracker:url:", {tracker, url.absoluteString()});
                 }});
  }
}

TEST_F(EngageEmit, AnExitLinkThatIsNoAddressIsNotSent) {
  constexpr auto selector = "emitExitLinkTapEventWithTracker:url:";
  const std::pair<Value, runtime::Status> cases[] = {
      {nullptr, runtime::Status::nullArgument},
      {"terms", runtime::Status::refusedArgument},
      // Nothing says where this password ends.
      {"https://ann:sec/ret@example.org/", runtime::Status::refusedArgument}};
  for (const auto& each : cases) {
    log->clear();
    expectNothingFrom({[&] { send(selector, {tracker, each.first}, each.second); }});
    EXPECT_THAT(log->lines("error"), testing::ElementsAre(testing::HasSubstr(selector)));
  }
}

class NotificationEmit : public EmitFixture {
 protected:
  void sendEngagement(const Array& fields) {
    send("emitNotificationEngagementEventWithTracker:engagementData:notificationData:",
         {tracker,
          create("LMNotificationEngagementData",
                 "initWithActionType:actionUrl:targetID:targetType:",
                 fields),
          toValue(notification)});
  }

  const BridgedNotificationData notification{.notificationContentID = std::nullopt,
                                             .notificationID = "n1",
                                             .notificationType = BridgedNotificationType::reco,
                                             .recoType = BridgedRecoType::nextInSeries,
                                             .goalType = BridgedGoalType::unknown,
                                             .titleCode = std::nullopt,
                                             .title = "Next up",
                                             .messageCode = std::nullopt,
                                             .message = std::nullopt};
};

TEST_F(NotificationEmit, SendsTheNotificationAndTheEngagement) {
  expectEmits({.event = "NotificationEngagementEvent",
               .file = "EventReporter+Engage",
               .pushes = {"NotificationData", "NotificationEngagementData"},
               .records = JSON::parse(R"({
                 "notificationData": {"notificationID": "n1", "notificationType": "reco",
                   "recoType": "nextInSeries", "goalType": "unknown", "title": "Next up"},
                 "notificationEngagementData": {"actionType": "startListening", "actionUrl": "x y",
                   "targetID": ["b1"], "targetType": "contentDetailsPurchaseAuth"}})")},
              {[&] {
                 reporter.emitNotificationEngagementEvent(
                     *tracker,
                     {BridgedActionType::startListening,
                      "x y",
                      std::vector<std::string>{"b1"},
                      BridgedTargetType::contentDetailsPurchaseAuth},
                     notification);
               },
               [&] {
                 sendEngagement({6, "x y", Array{"b1"}, 2});
               }});
}

TEST_F(NotificationEmit, StrayCodesAreUnknownAndNullTargetsAreNotEmptyOnes) {
  sendEngagement({7, "", nullptr, -1});
  EXPECT_EQ(onlyEvent().data["notificationEngagementData"].dump(),
            R"({"actionType":"unknown","actionUrl":"","targetType":"unknown"})");

  sendEngagement({1, "", Array{}, 1});
  EXPECT_EQ(onlyEvent().data["notificationEngagementData"]["targetID"], JSON::array());
}

constexpr auto messageAction =
    "emitUnifiedMessageActionEventWithTracker:startDate:messageType:messageIdentifier:"
    "hasActionable:actionIdentifier:placementName:";

TEST_F(EngageEmit, AMessageActionLeavesNoRecordBehind) {
  expectEmits({.event = "UnifiedMessageActionEvent",
               .file = "EventReporter+Engage",
               .pushes = {"ActionData", "MessageData plain"},
               .records = JSON::parse(R"({
         "messageData": {"messageType": "toast", "messageIdentifier": "m1", "hasActionable": true,
                         "actionIdentifier": ["open"], "placementName": "home"},
         "actionData": {"actionPerformed": "dismiss"}})")},
              {[&] {
                 reporter.emitUnifiedMessageActionEvent(*tracker,
                                                        "dismiss",
                                                        BridgedMessageType::toast,
                                                        "m1",
                                                        true,
                                                        std::vector<std::string>{"open"},
                                                        "home");
               },
               [&] {
                 send(messageAction, {tracker, "dismiss", 4, "m1", true, Array{"open"}, "home"});
               }});

  tracker->push(ActionData{"again"});
  tracker->submit<UnifiedMessageActionEvent>();
  EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(EngageEmit, AMessageActionLeavesOutNullsAndTakesStandingContent) {
  tracker->push(sample::content);
  send(messageAction, {tracker, "dismiss", 7, nullptr, false, nullptr, "home"});

  const JSON data = onlyEvent().data;
  EXPECT_EQ(data["messageData"].dump(),
            R"({"messageType":"unknown","hasActionable":false,"placementName":"home"})");
  EXPECT_EQ(data["contentData"], sample::contentJSON);
}

}  // namespace
}  // namespace lumetric::test
