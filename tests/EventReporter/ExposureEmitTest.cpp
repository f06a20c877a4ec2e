/*
 * Exercises the exposure events for a share sheet, an action sheet and a unified message. Most
 * cases state the expected event once and run it through two forms, a direct call on the reporter
 * and a selector string with an argument array, so both routes must yield the same pushes and
 * records. The remaining tests cover what reaches the event when the asset changes after the call,
 * when a code or field has no meaning, and when a required argument is missing.
 */
#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

constexpr auto shareSelector = "emitShareSheetExposureEventWithTracker:startDate:propertyProvider:";
constexpr auto actionSelector =
    "emitContextualActionSheetExposureEventWithTracker:startDate:propertyProvider:";
constexpr auto messageSelector =
    "emitUnifiedMessageExposureEventWithTracker:startDate:messageType:messageIdentifier:"
    "hasActionable:actionIdentifier:placementName:";

// GoogleTest builds a new fixture for each test, so a test may change the asset without affecting
// the others.
class ExposureEmit : public EmitFixture {
 protected:
  std::shared_ptr<FakeAsset> asset = std::make_shared<FakeAsset>();
};

TEST_F(ExposureEmit, ShareSheetSendsTheAssetsContent) {
  expectEmits({.event = "ShareSheetExposureEvent",
               .file = "EventReporter+Exposure",
               .pushes = {"ContentData"},
               .records = {{"contentData", sample::assetJSON}, {"timedData", sample::timedJSON}}},
              {[&] { reporter.emitShareSheetExposureEvent(*tracker, sample::startTime, *asset); },
               [&] {
                 send(shareSelector, {tracker, sample::startTime, asset});
               }});
}

TEST_F(ExposureEmit, ActionSheetLinksBackToTheAsset) {
  // The link points back at the asset: its identifier "a1" becomes previousContentID, while the
  // section stays present as an empty string.
  const JSON link = {
      {"previousSectionID", ""}, {"previousContentID", "a1"}, {"linkActionType", "click"}};
  expectEmits(
      {.event = "ContextualActionSheetExposureEvent",
       .file = "EventReporter+Exposure",
       .pushes = {"ContentData", "LinkData"},
       .records = {{"contentData", sample::assetJSON},
                   {"linkData", link},
                   {"timedData", sample::timedJSON}}},
      {[&] { reporter.emitContextualActionSheetExposureEvent(*tracker, sample::startTime, asset); },
       [&] {
         send(actionSelector, {tracker, sample::startTime, asset});
       }});
}

TEST_F(ExposureEmit, ActionSheetReadsItsAssetDuringTheCall) {
  // Holding the background queue keeps its work from running until the asset has been changed. A
  // reporter that read the asset there would pick up "recycled" instead of "a1".
  tallykit::AccessQueue::background().suspend();
  reporter.emitContextualActionSheetExposureEvent(*tracker, sample::startTime, asset);
  asset->identifier = "recycled";
  // The queue has to run again before the event is looked up, because work held back by the
  // suspension has not happened yet.
  tallykit::AccessQueue::background().resume();

  const JSON data = onlyEvent().data;
  EXPECT_EQ(data["contentData"], sample::assetJSON);
  EXPECT_EQ(data["linkData"]["previousContentID"], "a1");
}

TEST_F(ExposureEmit, MessageIsPushedWithoutTraits) {
  // Both forms are compared with this one record, so the raw code 5 in the selector form has to
  // come out as "overlayBubble", just like the enumerator in the direct call.
  const JSON message = {{"messageType", "overlayBubble"},
                        {"messageIdentifier", "m1"},
                        {"hasActionable", true},
                        {"actionIdentifier", {"open", "close"}},
                        {"placementName", "home"}};
  expectEmits({.event = "UnifiedMessageExposureEvent",
               .file = "EventReporter+Exposure",
               .pushes = {"MessageData plain"},
               .records = {{"messageData", message}, {"timedData", sample::timedJSON}}},
              {[&] {
                 reporter.emitUnifiedMessageExposureEvent(*tracker,
                                                          sample::startTime,
                                                          BridgedMessageType::overlayBubble,
                                                          "m1",
                                                          true,
                                                          std::vector<std::string>{"open", "close"},
                                                          "home");
               },
               [&] {
                 send(messageSelector,
                      {tracker, sample::startTime, 5, "m1", true, Array{"open", "close"}, "home"});
               }});
}

TEST_F(ExposureEmit, MessageTakesNullsAndCodesOutOfRange) {
  // Content already on the tracker must still show up in each event, next to the message record.
  tracker->push(sample::content);
  // Null is treated per field: the message identifier and action identifiers are left out, while a
  // null placement name is sent as an empty string.
  const JSON message = {
      {"messageType", "unknown"}, {"hasActionable", false}, {"placementName", ""}};
  // Covers codes above the 5 used for overlayBubble as well as a negative one; each must give
  // "unknown" and still send the event.
  for (const int code : {6, 7, -1}) {
    send(messageSelector, {tracker, sample::startTime, code, nullptr, false, nullptr, nullptr});
    const JSON data = onlyEvent().data;
    EXPECT_EQ(data["messageData"], message) << code;
    EXPECT_EQ(data["contentData"], sample::contentJSON);
  }
}

TEST_F(ExposureEmit, SendsNothingWithoutATrackerADateOrAnIdentifiedAsset) {
  // With a tracker on screen, a fallback would have something to find, so silence here shows that
  // a null tracker is not replaced.
  application->showScreenWith(tracker);
  const auto nameless = std::make_shared<FakeAsset>();
  // The asset exists but has no identifier, which is reported as refusedArgument. A null asset is
  // reported as nullArgument instead.
  nameless->identifier = std::nullopt;
  constexpr auto dropped = runtime::Status::nullArgument;
  constexpr auto refused = runtime::Status::refusedArgument;
  const Date start = sample::startTime;

  expectNothingFrom({
      [&] {
        send(shareSelector, {nullptr, start, asset}, dropped);
      },
      [&] {
        send(shareSelector, {tracker, nullptr, asset}, dropped);
      },
      [&] {
        send(shareSelector, {tracker, start, nullptr}, dropped);
      },
      [&] {
        send(shareSelector, {tracker, start, nameless}, refused);
      },
      [&] {
        send(actionSelector, {nullptr, start, asset}, dropped);
      },
      [&] {
        send(actionSelector, {tracker, start, nullptr}, dropped);
      },
      [&] {
        send(actionSelector, {tracker, start, nameless}, refused);
      },
      [&] {
        // The null action identifier is acceptable, as the test above shows, so the dropped status
        // comes from the null tracker.
        send(messageSelector, {nullptr, start, 0, "m1", true, nullptr, "home"}, dropped);
      },
  });
}

}  // namespace
}  // namespace lumetric::test
