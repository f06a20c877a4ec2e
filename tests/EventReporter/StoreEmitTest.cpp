/*
 * Calls the event reporter's emit operations for page views, series lists, ratings and issue
 * reports, and compares the event's name, source file, pushes and records with fixed expectations.
 * Several operations are run both as a direct C++ call and as a selector with loosely typed
 * arguments, and both forms must give the same event. The fixture installs a library provider that
 * is shared by all reporters and removes it when the test ends. Fallback checks switch the
 * application between having no window and showing a screen with the tracker, so each form is seen
 * to send to a given tracker, to send nothing, and to send to the fallback.
 */
#include <cmath>

#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

constexpr auto pdfListSelector =
    "emitPageViewEventForSupplementalContentPDFWithTracker:contentID:supplementalContentCount:";
constexpr auto allInSeriesSelector =
    "emitAllInSeriesViewEventWithTracker:collectionID:collectionItemCount:";
constexpr auto ratingSelector =
    "emitRatingEventWithTracker:rating:contentID:contentAcquisitionType:contentType:"
    "supplementalContentCount:productionType:";

/// The sample content as the operations with fixed values describe it.
JSON fixedContent(const char* type, const char* production, std::optional<int> count) {
  JSON content = sample::contentJSON;
  content["contentType"] = type;
  content["productionType"] = production;
  // The zero is only a placeholder. Without a count the key is erased again below, so an absent
  // count is expected as a missing key and not as 0 or null.
  content["supplementalContentCount"] = count.value_or(0);
  // Erased even though the installed library calls every title ordered: the operations compared
  // with this content are expected to send no series type.
  content.erase("seriesType");
  if (!count) {
    content.erase("supplementalContentCount");
  }
  return content;
}

/// Knows every title as part of an ordered series.
struct OrderedLibrary final : LibraryAnalyticsDataProviding {
  std::optional<SeriesType> seriesType(const std::string& /*contentID*/) override {
    return SeriesType::ordered;
  }
};

struct CountingProvider final : EventReporterDataProviding {
  std::optional<Number> pageCountForPDFContentID(EventReporter& /*eventReporter*/,
                                                 const std::string& /*contentID*/) override {
    ++questions;
    // A fixed page count that the last test finds again as contentLength, which shows that the
    // answer reached the event.
    return 250;
  }

  // Atomic because the question may be put on the background queue while the test's own thread
  // reads the count.
  std::atomic<int> questions = 0;
};

class StoreEmit : public EmitFixture {
 protected:
  StoreEmit() {
    EventReporter::setLibraryAnalyticsDataProvider(std::make_shared<OrderedLibrary>());
  }
  // The provider is set through a static function and would outlive this fixture, so it is cleared
  // here to keep later tests from getting this library's answers.
  ~StoreEmit() override { EventReporter::setLibraryAnalyticsDataProvider(nullptr); }

  using FormWithTracker = std::function<void(const std::shared_ptr<LMTracker>&)>;

  /// Expects the event on a given tracker and on the fallback, and nothing without either.
  void expectEmitsOrFallsBack(const Emitted& expected, const std::vector<FormWithTracker>& forms) {
    for (const FormWithTracker& form : forms) {
      // Each pass starts without a window because the pass before it left a screen showing. With
      // that screen still there, the null tracker below would find a fallback and the check for no
      // event would fail.
      application->window = nullptr;
      expectEmits(expected, {[&] { form(tracker); }});
      expectNothingFrom({[&] { form(nullptr); }});
      application->showScreenWith(tracker);
      expectEmits(expected, {[&] { form(nullptr); }});
    }
  }
};

TEST_F(StoreEmit, APageViewSendsItsPage) {
  expectEmits({.event = "PageViewEvent",
               .file = "EventReporter",
               .pushes = {"PageData"},
               .records = {{"pageData", {{"pageType", "charts"}}}}},
              {[&] {
                // The absent page ID is expected as a missing pageID key, so the record consists
                // of the page type alone.
                reporter.emitPageViewEvent(*tracker, {std::nullopt, "charts"});
              }});
}

TEST_F(StoreEmit, ThePDFListIsAFixedPageReachedByAClick) {
  expectEmitsOrFallsBack(
      {.event = "PageViewEvent",
       .file = "EventReporter+ASC",
       .pushes = {"LinkData", "PageData", "ContentData"},
       .records = {{"pageData", {{"pageID", "listOfPdf"}, {"pageType", "listOfPdf"}}},
                   {"linkData", {{"previousSectionID", ""}, {"linkActionType", "click"}}},
                   {"contentData", fixedContent("PDF", "unknown", 1234)}}},
      {[&](const auto& given) {
         reporter.emitPageViewEventForSupplementalContentPDF(given, "b1", 1234);
       },
       [&](const auto& given) {
         send(pdfListSelector, {given, "b1", 1234});
       }});
}

TEST_F(StoreEmit, APageViewsRecordsShadowStandingOnesAndLeaveThemStanding) {
  // This record stands on the tracker before the operation pushes its own content. The PDF event
  // must show the operation's content, and the page view after it must show this one again, so the
  // operation may neither lose to the standing record nor replace it.
  tracker->push(sample::content);
  send(pdfListSelector, {tracker, "b1", nullptr});
  EXPECT_EQ(onlyEvent().data["contentData"], fixedContent("PDF", "unknown", std::nullopt));

  reporter.emitPageViewEvent(*tracker, {"p1", "charts"});
  // All records are compared at once, so link data left behind by the PDF operation would fail the
  // test as surely as the wrong content.
  EXPECT_EQ(onlyEvent().records(),
            JSON({{"pageData", {{"pageID", "p1"}, {"pageType", "charts"}}},
                  {"contentData", sample::contentJSON}}));
}

TEST_F(StoreEmit, AllInSeriesCoarsensItsCount) {
  // The expected values keep two significant digits: 99 stays as it is, and 1250, midway between
  // 1200 and 1300, goes up to 1300. The 64-bit extremes must end at plus and minus 2,100,000,000,
  // which is also what the 32-bit limits, such as 2,147,483,647, give at two digits, so the result
  // still fits an int.
  const std::pair<std::int64_t, int> cases[] = {
      {99, 99}, {1250, 1300}, {INT64_MAX, 2'100'000'000}, {INT64_MIN, -2'100'000'000}};
  for (const auto& each : cases) {
    expectEmits({.event = "AllInSeriesViewEvent",
                 .file = "EventReporter+Exposure",
                 .pushes = {"SingleCollectionData"},
                 .records = {{"singleCollectionData",
                              {{"collectionID", "c1"}, {"collectionItemCount", each.second}}}}},
                {[&] { reporter.emitAllInSeriesViewEvent(*tracker, "c1", each.first); },
                 [&] {
                   send(allInSeriesSelector, {tracker, "c1", each.first});
                 }});
  }
}

TEST_F(StoreEmit, ARatingTakesItsSeriesTypeFromTheLibrary) {
  expectEmitsOrFallsBack({.event = "RatingEvent",
                          .file = "EventReporter",
                          .pushes = {"ContentData", "RatingData"},
                          .records = {{"contentData", sample::contentJSON},
                                      {"ratingData", {{"rating", {{"rawValue", "4"}}}}}}},
                         {[&](const auto& given) {
                            // A rating is a fraction of the full score in steps of a fifth, so 0.8
                            // becomes "4". No series type is passed in; the one in the expected
                            // content has to come from the library provider.
                            reporter.emitRatingEvent(given,
                                                     0.8,
                                                     "b1",
                                                     BridgedContentAcquisitionType::storeBought,
                                                     BridgedContentType::book,
                                                     3,
                                                     BridgedProductionType::qvProduction);
                          },
                          [&](const auto& given) {
                            // The numbers follow the selector's labels. Acquisition type 1,
                            // content type 1 and production type 1 must mean the same as
                            // storeBought, book and qvProduction in the direct call, and 3 is the
                            // supplemental count.
                            send(ratingSelector, {given, 0.8, "b1", 1, 1, 3, 1});
                          }});
}

TEST_F(StoreEmit, ARatingIsComparedExactlyInSinglePrecision) {
  // Values are matched after narrowing to float. In double, 0.2 * 3 is slightly more than 0.6, but
  // both narrow to the same float and give "3". The float just above 0.2F gives "unknown", so
  // there is no tolerance. 5 is unknown too, because the input is a fraction and not a number of
  // stars, and NaN equals nothing.
  const std::pair<Number, const char*> cases[] = {{0.2, "1"},
                                                  {0.4F, "2"},
                                                  {0.2 * 3, "3"},
                                                  {1, "5"},
                                                  {std::nextafter(0.2F, 1.0F), "unknown"},
                                                  {0, "unknown"},
                                                  {0.5, "unknown"},
                                                  {5, "unknown"},
                                                  {NAN, "unknown"}};
  for (const auto& [rating, word] : cases) {
    send(ratingSelector, {tracker, rating, "b1", 1, 1, nullptr, 1});
    EXPECT_EQ(onlyEvent().data["ratingData"]["rating"]["rawValue"], word) << rating.doubleValue();
  }
}

TEST_F(StoreEmit, AnIssueIsAlwaysAboutAnAudiobook) {
  expectEmitsOrFallsBack(
      {.event = "ReportAnIssueEvent",
       .file = "EventReporter+RAC",
       .pushes = {"ContentData"},
       .records = {{"contentData", fixedContent("audiobook", "qvProduction", std::nullopt)}}},
      {[&](const auto& given) { reporter.emitReportAnIssueEvent(given, "b1", std::nullopt); }});

  // The repeated "noise" must arrive twice and in its place, so the options may not be sorted or
  // reduced to distinct values.
  const std::vector<std::string> options = {"noise", "cut", "noise"};
  expectEmitsOrFallsBack(
      {.event = "ReportAnIssueCompletionEvent",
       .file = "EventReporter+RAC",
       .pushes = {"ContentData", "OptionListData"},
       .records = {{"contentData", fixedContent("audiobook", "qvProduction", 123)},
                   {"optionListData", {{"optionIdentifier", options}, {"optionSelected", "cut"}}}}},
      {[&](const auto& given) {
        reporter.emitReportAnIssueCompletionEvent(given, "b1", 123, options, "cut");
      }});
}

TEST_F(StoreEmit, TheHostIsAskedInTheBackgroundAndTheEventOutlivesItsReporter) {
  const auto provider = std::make_shared<CountingProvider>();
  const auto reportWith = [&](EventReporter& shortLived) {
    shortLived.add(provider);
    // The chained tracker is a temporary that the test does not keep, so the event must not depend
    // on the caller holding on to it.
    shortLived.emitReportAnIssueEvent(tracker->chain("Gone at once"), "b1", 1);
  };
  // With the queue suspended, work handed to it cannot run yet. The counts below therefore tell a
  // question that was deferred from one that was asked during the call.
  tallykit::AccessQueue::background().suspend();
  // This reporter is owned by a shared pointer, so the pending work can keep it alive after the
  // temporary is gone. The question may wait, and the count is still 0.
  reportWith(*std::make_shared<EventReporter>());
  EXPECT_EQ(provider->questions, 0);
  // A reporter owned by a unique pointer is destroyed at the end of this statement, so the
  // provider has to be asked before the call returns. The count is 1 while the queue is still
  // suspended.
  reportWith(*std::make_unique<EventReporter>());
  EXPECT_EQ(provider->questions, 1) << "this reporter cannot be kept alive";
  // Only now can the deferred question of the first reporter be answered. Without this, its event
  // could not be completed.
  tallykit::AccessQueue::background().resume();

  const auto sent = events();
  EXPECT_THAT(sent, testing::SizeIs(2));
  for (const SentEvent& event : sent) {
    EXPECT_EQ(event.data["contentData"]["contentLength"], 250);
    EXPECT_EQ(event.data["contentData"]["contentUserID"], "user-b1");
  }
}

}  // namespace
}  // namespace lumetric::test
