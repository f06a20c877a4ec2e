/*
 * Checks that the different ways of reporting a finished book agree: native content, bridged
 * content, separate fields, and the two selectors. The optional mark runs through the tests in
 * three states: set to true or false, present but empty, and absent. All forms read the tracker
 * from a shared fixture member, which lets a test switch it to null and run the same forms again
 * to check the fallback.
 */
#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

using runtime::toValue;

constexpr auto bridgeSelector = "emitMarkAsFinishedEventWithTracker:contentData:markedData:";
constexpr auto fieldSelector =
    "emitMarkAsFinishedEventWithTracker:contentID:contentAcquisitionType:contentType:"
    "supplementalContentCount:seriesType:productionType:";

class MarkAsFinishedEmit : public EmitFixture {
 protected:
  // The field values repeat the sample content, so this form can be held to the same contentJSON
  // as the forms that pass a whole record.
  void emitFromFields(std::optional<bool> isFinishedDateSet) {
    reporter.emitMarkAsFinishedEvent(given,
                                     "b1",
                                     ContentAcquisitionType::storeBought,
                                     ContentType::book,
                                     3,
                                     SeriesType::ordered,
                                     ProductionType::qvProduction,
                                     isFinishedDateSet);
  }

  // Copied from the base fixture's tracker, which is constructed first. Forms capture the fixture
  // and not this pointer, so assigning null here changes what they pass on their next run.
  std::shared_ptr<LMTracker> given = tracker;
};

TEST_F(MarkAsFinishedEmit, PushesTheMarkFirstEvenWhenItIsFalse) {
  // False has to be sent as a value. Code that tested the flag itself and not its presence would
  // lose the mark in the second round.
  for (const bool isSet : {true, false}) {
    const Value mark = create("LMMarkedData", "initWithIsFinishedDateSet:", {isSet});
    expectEmits(
        {.event = "MarkAsFinishedEvent",
         .file = "EventReporter+Collections",
         .pushes = {"MarkedData", "ContentData"},
         .records = {{"contentData", sample::contentJSON},
                     {"markedData", {{"isFinishedDateSet", isSet}}}}},
        {[&] { reporter.emitMarkAsFinishedEvent(given, sample::content, MarkedData{isSet}); },
         [&] {
           reporter.emitMarkAsFinishedEvent(
               given, sample::bridgedContent, BridgedMarkedData{isSet});
         },
         [&] { emitFromFields(isSet); },
         [&] {
           send(bridgeSelector, {given, toValue(sample::bridgedContent), mark});
         }});
  }

  // A mark without a value is still a mark: its record is sent as an empty object, whereas
  // std::nullopt below leaves the record out.
  reporter.emitMarkAsFinishedEvent(given, sample::content, MarkedData{});
  EXPECT_EQ(onlyEvent().data["markedData"], JSON::object());
}

TEST_F(MarkAsFinishedEmit, EveryFormGoesWithoutAMarkAndFallsBack) {
  const BridgedContentData& book = sample::bridgedContent;
  const Emitted expected{.event = "MarkAsFinishedEvent",
                         .file = "EventReporter+Collections",
                         .pushes = {"ContentData"},
                         .records = {{"contentData", sample::contentJSON}}};
  // These are run three times, with a tracker, with null and no screen, and with null and a
  // screen, so they must not use up or alter what they capture.
  const std::vector<Form> forms{
      [&] { reporter.emitMarkAsFinishedEvent(given, sample::content, std::nullopt); },
      [&] { reporter.emitMarkAsFinishedEvent(given, book, std::nullopt); },
      [&] { emitFromFields(std::nullopt); },
      [&] {
        // Leaves the mark argument out altogether, which must equal passing std::nullopt.
        reporter.emitMarkAsFinishedEvent(given,
                                         "b1",
                                         book.contentAcquisitionType,
                                         book.contentType,
                                         3,
                                         book.seriesType,
                                         book.productionType);
      },
      [&] {
        send(bridgeSelector, {given, toValue(book), nullptr});
      },
      [&] {
        send(fieldSelector,
             {given,
              "b1",
              toValue(book.contentAcquisitionType),
              toValue(book.contentType),
              3,
              toValue(book.seriesType),
              toValue(book.productionType)});
      }};
  expectEmits(expected, forms);

  // The order matters: nothing may be sent while no screen is shown, and once one is, the same
  // null tracker must give the full event.
  given = nullptr;
  expectNothingFrom(forms);
  application->showScreenWith(tracker);
  expectEmits(expected, forms);
}

TEST_F(MarkAsFinishedEmit, CodesThatNameNothingAreUnknownOrAbsent) {
  for (const int code : {0, -1, 7}) {
    // One code fills four enum fields. With 7, acquisition, content and production type become
    // "unknown", while the series type is omitted, as is the null supplemental count.
    send(fieldSelector, {tracker, "b1", code, code, nullptr, code, code});
    EXPECT_EQ(onlyEvent().data["contentData"],
              JSON({{"contentID", "b1"},
                    {"contentType", "unknown"},
                    {"contentPrivateID", "private-b1"},
                    {"contentUserID", "user-b1"},
                    {"contentAcquisitionType", "unknown"},
                    {"productionType", "unknown"}}));
  }
}

}  // namespace
}  // namespace lumetric::test
