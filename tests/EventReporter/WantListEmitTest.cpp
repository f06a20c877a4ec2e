/*
 * Checks adding to and removing from the want list, with the content given as a native record, a
 * bridged record, separate fields or selector arguments. The forms of one operation are collected
 * and compared with a single expected event. Additions fall back to the tracker of the visible
 * screen when none is given, while removals through a selector reject a null tracker. Removals by
 * record use the identifiers in the record, and removals by identifier get them from the session
 * operation delegate.
 */
#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

using runtime::toValue;

constexpr auto addRecord = "emitWantListAddEventWithTracker:contentData:";
constexpr auto addFields =
    "emitWantListAddEventWithTracker:contentID:contentAcquisitionType:contentType:"
    "supplementalContentCount:seriesType:productionType:";
constexpr auto removeRecord = "emitRemoveFromWantListEventWithTracker:contentData:";
constexpr auto removeFields = "emitRemoveFromWantListEventWithTracker:contentID:contentType:";

// Builds the expected removal of the title b1. The default identifiers are those the delegate is
// expected to supply, so a test passes its own only when the record or a missing delegate decides
// them. The summary is an array even for a single item.
Emitted removal(const char* type,
                const char* privateID = "private-b1",
                const char* userID = "user-b1") {
  const JSON item = {{"contentPrivateID", privateID},
                     {"contentUserID", userID},
                     {"contentType", type},
                     {"contentID", "b1"}};
  return {.event = "RemoveFromWantListEvent",
          .file = "EventReporter+Collections",
          .pushes = {"WantListRemovalData", "WantListRemovalTypeData"},
          .records = {{"wantListRemovalData", {{"removalSummary", JSON::array({item})}}},
                      {"wantListRemovalTypeData", {{"removalType", "removeFromWantList"}}}}};
}

class WantListEmit : public EmitFixture {
 protected:
  // Returns every way of adding the same content, so one expected event fits them all. The lambdas
  // capture by copy, which gives each its own shared pointer and leaves none relying on the
  // reference passed in.
  std::vector<Form> additions(const std::shared_ptr<LMTracker>& given) {
    return {[=, this] { reporter.emitWantListAddEvent(given, sample::content); },
            [=, this] { reporter.emitWantListAddEvent(given, sample::bridgedContent); },
            [=, this] {
              reporter.emitWantListAddEvent(given,
                                            "b1",
                                            ContentAcquisitionType::storeBought,
                                            ContentType::book,
                                            3,
                                            SeriesType::ordered,
                                            ProductionType::qvProduction);
            },
            [=, this] {
              send(addRecord, {given, toValue(sample::bridgedContent)});
            },
            [=, this] {
              // In label order these are storeBought 1, book 1, a count of 3, ordered 2 and
              // qvProduction 1, the same values as in the form above.
              send(addFields, {given, "b1", 1, 1, 3, 2, 1});
            }};
  }
};

TEST_F(WantListEmit, AnAdditionGoesToTheGivenTrackerOrElseTheFallback) {
  const Emitted expected{.event = "WantListAddEvent",
                         .file = "EventReporter+Collections",
                         .pushes = {"ContentData"},
                         .records = {{"contentData", sample::contentJSON}}};
  expectEmits(expected, additions(tracker));
  expectNothingFrom(additions(nullptr));

  application->showScreenWith(tracker);
  expectEmits(expected, additions(nullptr));

  // The last form, from fields, looks for the fallback twice.
  EXPECT_THAT(log->lines("Fallback tracker"), testing::SizeIs(2));
}

TEST_F(WantListEmit, AnAdditionWithCodesOutsideTheirEnumsIsStillSent) {
  // Acquisition type 3, content type 7 and production type -1 must each become "unknown". Series
  // type 4 and the null count are expected to leave no key at all, so a bad code alters its own
  // field but does not stop the event.
  send(addFields, {tracker, "b1", 3, 7, nullptr, 4, -1});
  EXPECT_EQ(onlyEvent().data["contentData"],
            JSON({{"contentID", "b1"},
                  {"contentType", "unknown"},
                  {"contentPrivateID", "private-b1"},
                  {"contentUserID", "user-b1"},
                  {"contentAcquisitionType", "unknown"},
                  {"productionType", "unknown"}}));
}

TEST_F(WantListEmit, ARemovalByRecordSendsTheRecordsOwnIdentifiers) {
  BridgedContentData content = sample::bridgedContent;
  content.contentPrivateID = "";
  // This differs from the delegate's "user-b1", so a removal by record that asked the delegate
  // instead would show up in the comparison.
  content.contentUserID = "own";
  expectEmits(removal("book", "", "own"),
              {[&] { reporter.emitRemoveFromWantListEvent(*tracker, content.nativeValue()); },
               [&] { reporter.emitRemoveFromWantListEvent(*tracker, content); },
               [&] {
                 send(removeRecord, {tracker, toValue(content)});
               }});
}

TEST_F(WantListEmit, ARemovalByIdentifierAsksTheDelegate) {
  expectEmits(
      removal("audiobook"),
      {[&] { reporter.emitRemoveFromWantListEvent(*tracker, "b1", BridgedContentType::audiobook); },
       [&] {
         // Content type 2 has to mean audiobook, as in the direct call above.
         send(removeFields, {tracker, "b1", 2});
       },
       [&] {
         // The test keeps no reference to this chained tracker, and the event must still arrive
         // with the delegate's identifiers.
         send(removeFields, {tracker->chain("Gone at once"), "b1", 2});
       }});

  // With the delegate replaced by an empty one, the removal is still sent, but with empty
  // identifiers. Content type 7 matches no enumerator and becomes "unknown".
  tracker->setSessionOperationDelegate({});
  expectEmits(removal("unknown", "", ""), {[&] { send(removeFields, {tracker, "b1", 7}); }});
}

TEST_F(WantListEmit, OnlyTheWantToReadRemovalFallsBack) {
  const Form withoutTracker = [&] { reporter.emitRemoveFromWantToReadEvent(nullptr, "b1"); };
  expectNothingFrom({withoutTracker});

  application->showScreenWith(tracker);
  // This operation takes no content type, so the removal reports "unknown". The form without a
  // tracker now succeeds because a screen is showing.
  expectEmits(removal("unknown"),
              {[&] { reporter.emitRemoveFromWantToReadEvent(tracker, "b1"); }, withoutTracker});

  // The screen is still showing here, so a fallback would be available. The two selectors must
  // nevertheless return this status and send nothing.
  constexpr auto dropped = runtime::Status::nullArgument;
  expectNothingFrom({[&] {
                       send(removeFields, {nullptr, "b1", 1}, dropped);
                     },
                     [&] {
                       send(removeRecord, {nullptr, toValue(sample::bridgedContent)}, dropped);
                     }});
}

}  // namespace
}  // namespace lumetric::test
