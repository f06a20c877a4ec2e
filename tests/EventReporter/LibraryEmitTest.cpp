/*
 * Exercises the events about the library: the initial state, library views, edits, hidden books
 * and the get started screen. Sample data is kept in two parallel shapes, bridged structs for
 * direct calls and created objects for selectors, and both are compared with the same JSON. Edits
 * differ from the other events here in that a null tracker falls back to the one on screen, so
 * their tests depend on whether a screen was shown first. Several tests suspend or vary input to
 * pin down timing, null lists and numbers that cannot be encoded.
 */
#include <limits>

#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

using runtime::toValue;

constexpr auto stateSelector =
    "emitInitialAppStateQueryEventWithTracker:startDate:libraryData:collectionSummaryData:"
    "readingNowData:";
constexpr auto viewSelector =
    "emitLibraryViewEventWithTracker:startDate:librarySummary:displayType:sortType:";
constexpr auto editSelector = "emitLibraryDataEditEventWithTracker:contentIDs:actionType:result:";

/// A sample, and a title with no sample flag and a content type that does not exist.
const BridgedLibraryData library{{{"p2", "u2", BridgedContentType::PDF, "b2", 2},
                                  {"", "u1", BridgedContentType{7}, "b1", std::nullopt}}};
// Shows how the odd values translate: sample flag 2 gives true and a missing flag gives false,
// content type code 7 gives "unknown", and an empty private ID is kept as an empty string.
const JSON libraryJSON = JSON::parse(R"({"librarySummary": [
  {"contentPrivateID": "p2", "contentUserID": "u2", "contentType": "PDF", "contentID": "b2",
   "isSample": true},
  {"contentPrivateID": "", "contentUserID": "u1", "contentType": "unknown", "contentID": "b1",
   "isSample": false}]})");

// Must stay in step with the library constant, since both are checked against libraryJSON. Code 3
// stands for PDF, and the null private ID and null sample flag must read as an empty string and
// false.
Array libraryObjects() {
  const auto item = [](const Array& fields) {
    return create("LMLibraryItemTypeData",
                  "initWithContentPrivateID:contentUserID:contentType:contentID:isSample:",
                  fields);
  };
  return {item({"p2", "u2", 3, "b2", 2}), item({nullptr, "u1", 7, "b1", nullptr})};
}

// The rate is a parameter so that tests can pass values JSON cannot hold, such as NaN, as well as
// ordinary ones.
BridgedReadingNowData readingNow(float completionRate) {
  return {{{"p3", "u3", BridgedContentType::audiobook, completionRate, "a3"}}};
}

using LibraryEmit = EmitFixture;

TEST_F(LibraryEmit, InitialAppStateSendsItsThreeLists) {
  const BridgedCollectionSummaryData collections{{{"c1", 1234}}};
  // Same entry as readingNow(1.5), with the raw code 2 in place of the audiobook enumerator.
  const Value inProgress =
      create("LMReadingNowItemTypeData",
             "initWithContentPrivateID:contentUserID:contentType:completionRate:contentID:",
             {"p3", "u3", 2, 1.5, "a3"});
  // The order follows the parts of stateSelector. Values are matched by position, so a swap would
  // hand a list to the wrong parameter.
  const Array arguments{
      tracker,
      sample::startTime,
      create("LMLibraryData", "initWithLibrarySummary:", {Value(libraryObjects())}),
      toValue(collections),
      create("LMReadingNowData", "initWithReadingNowSummary:", {Value(Array{inProgress})})};

  const JSON readingNowJSON = JSON::parse(R"({"readingNowSummary": [
    {"contentPrivateID": "p3", "contentUserID": "u3", "contentType": "audiobook",
     "completionRate": 1.5, "contentID": "a3"}]})");
  // The count of 1234 is expected as 1200: collection sizes leave the reporter coarsened, not
  // exact.
  const JSON collectionsJSON =
      JSON::parse(R"({"collectionSummary": [{"collectionID": "c1", "countPerCollection": 1200}]})");

  expectEmits({.event = "InitialAppStateQueryEvent",
               .file = "EventReporter",
               .pushes = {"LibraryData", "CollectionSummaryData", "ReadingNowData"},
               .records = {{"libraryData", libraryJSON},
                           {"readingNowData", readingNowJSON},
                           {"collectionSummaryData", collectionsJSON},
                           {"timedData", sample::timedJSON}}},
              {[&] {
                 reporter.emitInitialAppStateQueryEvent(
                     *tracker, sample::startTime, library, collections, readingNow(1.5));
               },
               [&] { send(stateSelector, arguments); }});
}

TEST_F(LibraryEmit, ANullArrayIsAnEmptyList) {
  // The three data objects are present and only the arrays inside them are null, so the call goes
  // through and each list is empty.
  send(stateSelector,
       {tracker,
        sample::startTime,
        create("LMLibraryData", "initWithLibrarySummary:", {Value()}),
        create("LMCollectionSummaryData", "initWithCollectionSummary:", {Value()}),
        create("LMReadingNowData", "initWithReadingNowSummary:", {Value()})});
  const JSON state = onlyEvent().data;
  // Comparing with an empty array tells an empty list apart from a null or missing one.
  EXPECT_EQ(state.at("libraryData").at("librarySummary"), JSON::array());
  EXPECT_EQ(state.at("collectionSummaryData").at("collectionSummary"), JSON::array());
  EXPECT_EQ(state.at("readingNowData").at("readingNowSummary"), JSON::array());

  // Here the list argument itself is null. It is optional in this call and in the edit below,
  // unlike the tracker, and still yields an event with an empty list.
  send(viewSelector, {tracker, sample::startTime, nullptr, 0, 0});
  EXPECT_EQ(onlyEvent().data["libraryData"]["librarySummary"], JSON::array());

  send(editSelector, {tracker, nullptr, 0, true});
  EXPECT_EQ(onlyEvent().data["libraryEditData"]["editSummary"], JSON::array());
}

TEST_F(LibraryEmit, ACompletionRateThatIsNotFiniteFailsItsOwnEventOnly) {
  using Limits = std::numeric_limits<float>;
  // The two rates that cannot be encoded sit between two that can, so the final -0.25 shows that a
  // failure does not stop later events. A negative rate is still finite and is sent as it is.
  for (const float rate : {0.25F, Limits::quiet_NaN(), Limits::infinity(), -0.25F}) {
    reporter.emitInitialAppStateQueryEvent(*tracker, sample::startTime, {}, {}, readingNow(rate));
  }

  // 0.25 is exact in both float and double, so the values can be compared without a tolerance.
  std::vector<double> sent;
  for (const SentEvent& event : events()) {
    sent.push_back(event.data.at("readingNowData")["readingNowSummary"][0]["completionRate"]);
  }
  EXPECT_THAT(sent, testing::ElementsAre(0.25, -0.25));
  // One log line for each lost event: NaN and infinity make two.
  EXPECT_THAT(log->lines("Could not make"), testing::SizeIs(2));
}

TEST_F(LibraryEmit, AViewSendsTheTitlesAndTheirArrangement) {
  expectEmits({.event = "LibraryViewEvent",
               .file = "EventReporter+Exposure",
               .pushes = {"LibraryData", "LibraryDisplayData", "LibrarySortData"},
               .records = {{"libraryData", libraryJSON},
                           {"libraryDisplayData", {{"displayType", "list"}}},
                           {"librarySortData", {{"sortType", "manual"}}},
                           {"timedData", sample::timedJSON}}},
              {[&] {
                 // The direct call takes the bare list of titles, yet the record keeps the same
                 // wrapped shape as in the initial state event.
                 reporter.emitLibraryViewEvent(*tracker,
                                               sample::startTime,
                                               library.librarySummary,
                                               BridgedDisplayType::list,
                                               BridgedSortType::manual);
               },
               [&] {
                 // The raw codes 2 and 4 have to match the list and manual enumerators of the
                 // direct call.
                 send(viewSelector, {tracker, sample::startTime, libraryObjects(), 2, 4});
               }});
}

TEST_F(LibraryEmit, AnEditSendsEachTitleWithItsPseudonyms) {
  // Callers pass bare content IDs; the pseudonyms are added on the way. For "b2" the entry holds
  // "private-b2" and "user-b2".
  const auto entry = [](const std::string& contentID) {
    return JSON{{"contentPrivateID", "private-" + contentID},
                {"contentUserID", "user-" + contentID},
                {"contentID", contentID}};
  };
  // Takes the tracker as a parameter so that the same edit can be sent with a tracker and with
  // null.
  const auto native = [&](const std::shared_ptr<LMTracker>& given) {
    reporter.emitLibraryDataEditEvent(
        given, {"b2", "b1", "b2"}, BridgedEditActionType::addToCollection, true);
  };
  // Has to come before a screen is shown: at this point a null tracker has nothing to fall back to
  // and the edit is lost.
  expectNothingFrom({[&] { native(nullptr); }});

  // From here on a null tracker resolves to the one on screen, so the null form below must match
  // the others.
  application->showScreenWith(tracker);
  // "b2" is given twice and must appear twice, in the order of the call; titles are neither merged
  // nor sorted.
  expectEmits({.event = "LibraryDataEditEvent",
               .file = "EventReporter+Collections",
               .pushes = {"LibraryEditData"},
               .records = {{"libraryEditData",
                            {{"editSummary", JSON::array({entry("b2"), entry("b1"), entry("b2")})},
                             {"editActionType", "addToCollection"},
                             {"editActionResult", "success"}}}}},
              {[&] { native(tracker); },
               [&] { native(nullptr); },
               [&] {
                 // Code 2 stands for addToCollection, and true becomes the result "success".
                 send(editSelector, {tracker, Array{"b2", "b1", "b2"}, 2, true});
               }});
}

TEST_F(LibraryEmit, ACancelledEditOutlivesItsTrackerAndItsDelegate) {
  // The queue is held so that the block below ends, and its local references go away, before any
  // queued work runs.
  tallykit::AccessQueue::background().suspend();
  {
    const auto shortLived = std::make_shared<FakeSessionDelegate>();
    // The edit goes through a chained tracker with its own delegate, both held by this test only
    // inside the block.
    const auto sheet = tracker->chain("Sheet");
    sheet->setSessionOperationDelegate(shortLived);
    reporter.emitLibraryDataEditEvent(sheet, {"b1"}, BridgedEditActionType::remove, false);
  }
  // Resumed after the block on purpose. Looking up the delegate or tracker this late could find
  // them gone, and the pseudonyms would be missing.
  tallykit::AccessQueue::background().resume();

  // The pseudonyms are complete although the delegate was local to the block, and the false flag
  // is sent as "cancel".
  EXPECT_EQ(onlyEvent().data["libraryEditData"], JSON::parse(R"({
    "editSummary": [{"contentPrivateID": "private-b1", "contentUserID": "user-b1", "contentID": "b1"}],
    "editActionType": "remove", "editActionResult": "cancel"})"));
}

TEST_F(LibraryEmit, HidingABookSendsItsContent) {
  expectEmits({.event = "HideBookEvent",
               .file = "EventReporter",
               .pushes = {"ContentData"},
               .records = {{"contentData", sample::contentJSON}}},
              {[&] { reporter.emitHideBookEvent(*tracker, sample::bridgedContent); },
               [&] {
                 send("emitHideBookEventWithTracker:contentData:",
                      {tracker, toValue(sample::bridgedContent)});
               }});
}

TEST_F(LibraryEmit, TheGetStartedScreenSendsItsViewAndItsAction) {
  // The view event pushes nothing and carries just its timing.
  expectEmits(
      {.event = "GetStartedViewEvent",
       .file = "EventReporter+Exposure",
       .pushes = {},
       .records = {{"timedData", sample::timedJSON}}},
      {[&] { reporter.emitGetStartedViewEvent(*tracker, sample::startTime); },
       [&] {
         send("emitGetStartedViewEventWithTracker:startDate:", {tracker, sample::startTime});
       }});

  // 1 and 2 name actions; 3 and -1 lie on either side of the known codes and must still send an
  // event, marked "unknown".
  const std::vector<std::pair<int, std::string>> cases{
      {1, "continue"}, {2, "dataManage"}, {3, "unknown"}, {-1, "unknown"}};
  for (const auto& each : cases) {
    // Building the enum from the raw number lets the direct call carry codes without an
    // enumerator, so both forms see the same input.
    const BridgedGetStartedActionType code{each.first};
    expectEmits({.event = "GetStartedActionEvent",
                 .file = "EventReporter+Engage",
                 .pushes = {"GetStartedActionData"},
                 .records = {{"getStartedActionData", {{"getStartedActionType", each.second}}}}},
                {[&] { reporter.emitGetStartedActionEvent(*tracker, code); },
                 [&] {
                   send("emitGetStartedActionEventWithTracker:type:", {tracker, each.first});
                 }});
  }
}

TEST_F(LibraryEmit, ARequiredTrackerHasNoFallback) {
  // A tracker is on screen, as in the edit test, but these calls must not use it.
  application->showScreenWith(tracker);
  const Value noCollections = toValue(BridgedCollectionSummaryData{});
  // The tracker is null in each entry. The null title list of the view call is allowed, as shown
  // earlier, so the missing tracker is what drops the call.
  const std::vector<std::pair<std::string, Array>> calls{
      {stateSelector,
       {nullptr, sample::startTime, toValue(library), noCollections, toValue(readingNow(0))}},
      {viewSelector, {nullptr, sample::startTime, nullptr, 0, 0}},
      {"emitHideBookEventWithTracker:contentData:", {nullptr, toValue(sample::bridgedContent)}},
      {"emitGetStartedViewEventWithTracker:startDate:", {nullptr, sample::startTime}},
      {"emitGetStartedActionEventWithTracker:type:", {nullptr, 1}},
      {"emitCollectionDescriptionEventWithTracker:collectionID:", {nullptr, "c1"}},
      {"emitBrowseCollectionScreenViewEventWithTracker:startDate:summaryData:",
       {nullptr, sample::startTime, noCollections}},
      {"emitCollectionScreenViewEventWithTracker:startDate:collectionID:collectionItemCount:",
       {nullptr, sample::startTime, "c1", 1}}};

  for (const auto& call : calls) {
    // Checks two things at once: the call reports nullArgument and no event is sent.
    expectNothingFrom({[&] { send(call.first, call.second, runtime::Status::nullArgument); }});
  }
}

}  // namespace
}  // namespace lumetric::test
