/*
 * Exercises the annotation, scrub and in-book search events, each in three forms: with records,
 * with bridges, and as a selector message. The first two events must stop once the profile
 * disallows diagnostic submission, while search must go on regardless. The tests also pin how
 * codes and positions out of range are converted, and that a null tracker drops the call even when
 * a fallback tracker is on screen.
 */
#include "Support/EmitFixture.h"
#include "Support/ReaderSamples.h"
#include "lumetric/Records/SearchData.h"

namespace lumetric::test {
namespace {

using runtime::toValue;

constexpr auto annotationSelector = "emitAnnotationActionEventWithTracker:contentData:viewData:";
constexpr auto scrubSelector =
    "emitScrubEventWithTracker:contentData:readingSettingsData:startPosition:endPosition:"
    "totalLength:";
constexpr auto searchSelector = "emitInBookSearchEventWithTracker:readingSessionData:contentData:";

class ReaderActionEmit : public EmitFixture {
 protected:
  /// Expects the event for as long as diagnostic submission is allowed, and no longer.
  void expectGated(const Emitted& expected, const std::vector<Form>& forms) {
    expectEmits(expected, forms);
    profile->allowed = false;
    // The same forms run again with only the profile changed, so silence here can only come from
    // the gate.
    expectNothingFrom(forms);
  }

  const Value content = toValue(sample::bridgedContent);
  const Value session = toValue(sample::bridgedReadingSession);
  const Value settings = toValue(sample::bridgedReadingSettings);
  // Codes 4, 6 and 2 must come out as highlights, remove and fromReading, the values the two
  // direct forms name outright.
  const Value view = create("LMViewData", "initWithType:action:location:", {4, 6, 2});
};

TEST_F(ReaderActionEmit, AnnotationAction) {
  expectGated({.event = "AnnotationActionEvent",
               .file = "EventReporter+Engage",
               .pushes = {"ContentData", "ViewData"},
               .records = {{"contentData", sample::contentJSON},
                           {"viewData",
                            {{"viewType", "highlights"},
                             {"viewAction", "remove"},
                             {"viewLocation", "fromReading"}}}}},
              {[&] {
                 reporter.emitAnnotationActionEvent(
                     *tracker,
                     sample::content,
                     {ViewType::highlights, ViewAction::remove, ViewLocation::fromReading});
               },
               [&] {
                 reporter.emitAnnotationActionEvent(*tracker,
                                                    sample::bridgedContent,
                                                    {BridgedViewType::highlights,
                                                     BridgedViewAction::remove,
                                                     BridgedViewLocation::fromReading});
               },
               [&] {
                 send(annotationSelector, {tracker, content, view});
               }});
}

TEST_F(ReaderActionEmit, ViewCodesOutsideTheirEnumsAreUnknown) {
  // Type 5 and location 3 lie one past the codes used in the shared view, and action -1 lies below
  // zero. Each becomes "unknown" on its own, and the event is still sent.
  send(annotationSelector,
       {tracker, content, create("LMViewData", "initWithType:action:location:", {5, -1, 3})});
  EXPECT_EQ(
      onlyEvent().data["viewData"],
      JSON({{"viewType", "unknown"}, {"viewAction", "unknown"}, {"viewLocation", "unknown"}}));
}

TEST_F(ReaderActionEmit, ScrubTruncatesAndSaturatesButDoesNotReorder) {
  // The end lies before the start and the total is zero, yet all three go out as given: positions
  // are not swapped, nor limited by the total.
  expectGated(
      {.event = "ScrubEvent",
       .file = "EventReporter+Engage",
       .pushes = {"ContentData", "ReadingSettingsData", "ScrubData"},
       .records = {{"contentData", sample::contentJSON},
                   {"readingSettingsData", sample::readingSettingsJSON},
                   {"scrubData",
                    {{"startPosition", INT32_MAX}, {"endPosition", 45}, {"totalLength", 0}}}}},
      {[&] {
         // This form is given values already in range, which sets the result the other two must
         // reach by conversion.
         reporter.emitScrubEvent(*tracker,
                                 sample::content,
                                 sample::bridgedReadingSettings.nativeValue(),
                                 INT32_MAX,
                                 45,
                                 0);
       },
       [&] {
         // INT64_MAX saturates to INT32_MAX, and 45.9 is truncated to 45 rather than rounded to
         // 46.
         reporter.emitScrubEvent(
             *tracker, sample::bridgedContent, sample::bridgedReadingSettings, INT64_MAX, 45.9, 0);
       },
       [&] {
         // 1e12 is above 2147483647, so it saturates to the same start position as the other
         // forms.
         send(scrubSelector, {tracker, content, settings, 1e12, 45.9, 0});
       }});
}

TEST_F(ReaderActionEmit, InBookSearchIsUngatedAndTakesTheStandingQuery) {
  // Set before any form runs, so every search event here is sent with diagnostic submission
  // disallowed.
  profile->allowed = false;
  // The query is not an argument of any form. It stands on the tracker, so searchData shows up in
  // the records but not among the pushes, and it must stay there for all three forms.
  tracker->push(SearchData{"whale", "q1"});
  expectEmits(
      {.event = "InBookSearchEvent",
       .file = "EventReporter",
       .pushes = {"ReadingSessionData", "ContentData"},
       .records = {{"readingSessionData", sample::readingSessionJSON},
                   {"contentData", sample::contentJSON},
                   {"searchData", {{"searchString", "whale"}, {"searchSessionID", "q1"}}}}},
      {[&] { reporter.emitInBookSearchEvent(*tracker, sample::readingSession, sample::content); },
       [&] {
         reporter.emitInBookSearchEvent(
             *tracker, sample::bridgedReadingSession, sample::bridgedContent);
       },
       [&] {
         send(searchSelector, {tracker, session, content});
       }});
}

TEST_F(ReaderActionEmit, NoneUsesTheFallbackTracker) {
  // Puts a usable fallback on screen; without it, a dropped call would not prove that the fallback
  // is ignored.
  application->showScreenWith(tracker);
  constexpr auto dropped = runtime::Status::nullArgument;
  // Everything but the tracker is valid, so the nullArgument status can only be due to the
  // tracker.
  expectNothingFrom({[&] {
                       send(annotationSelector, {nullptr, content, view}, dropped);
                     },
                     [&] {
                       send(scrubSelector, {nullptr, content, settings, 1, 2, 3}, dropped);
                     },
                     [&] {
                       send(searchSelector, {nullptr, session, content}, dropped);
                     }});
}

}  // namespace
}  // namespace lumetric::test
