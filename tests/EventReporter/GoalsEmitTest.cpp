/*
 * Checks the goal events through direct calls on the reporter, comparing event name, pushes and
 * records. The cases cover leaving out optional records, sending goal figures without rounding,
 * and pairing new values with old ones.
 */
#include "Support/EmitFixture.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace lumetric::test {
namespace {

constexpr auto file = "EventReporter+Goals";

using GoalsEmit = EmitFixture;

TEST_F(GoalsEmit, TheStateIsSentWithWhicheverRecordsAreGiven) {
  ReadingGoalsData reading{};
  reading.dailyReadingGoalDuration = 1234;
  const DevidGoalsData finished{123, 1.5, 456, 2.5};
  // The expected records come from the same encoder, so this test settles which records are sent
  // and not how their fields are spelled.
  const JSON readingJSON = JSON::parse(encodeJSON(reading));
  const JSON finishedJSON = JSON::parse(encodeJSON(finished));

  expectEmits({.event = "GoalStateEvent",
               .file = file,
               .pushes = {"ReadingGoalsData", "DevidGoalsData"},
               .records = {{"readingGoalsData", readingJSON}, {"devidGoalsData", finishedJSON}}},
              {[&] { reporter.emitGoalStateEvent(*tracker, reading, finished); }});
  // A missing record disappears from both the pushes and the records, leaving the other one as it
  // was.
  expectEmits({.event = "GoalStateEvent",
               .file = file,
               .pushes = {"DevidGoalsData"},
               .records = {{"devidGoalsData", finishedJSON}}},
              {[&] { reporter.emitGoalStateEvent(*tracker, std::nullopt, finished); }});
  // With neither record given the event still goes out, carrying an empty object.
  expectEmits({.event = "GoalStateEvent", .file = file, .pushes = {}, .records = JSON::object()},
              {[&] { reporter.emitGoalStateEvent(*tracker, std::nullopt, std::nullopt); }});
}

TEST_F(GoalsEmit, AGoalReachedIsSentUncoarsened) {
  // 1234 and 123 are not round numbers, so any coarsening would show. A collection count of 1234,
  // by contrast, is sent as 1200 in the library tests.
  const DailyGoalsReachedData daily{DefaultReadingGoal::Y, 1234};
  const YearlyGoalsReachedData yearly{DefaultReadingGoal::N, 123};

  expectEmits({.event = "ReadingGoalReachedEvent",
               .file = file,
               .pushes = {"DailyGoalsReachedData", "YearlyGoalsReachedData"},
               .records = {{"dailyGoalsReachedData",
                            {{"defaultReadingGoal", "Y"}, {"dailyReadingGoalDuration", 1234}}},
                           {"yearlyGoalsReachedData",
                            {{"defaultYearlyReadingGoal", "N"}, {"yearlyReadingGoalCount", 123}}}}},
              {[&] { reporter.emitReadingGoalReachedEvent(*tracker, daily, yearly); }});
}

TEST_F(GoalsEmit, AChangeSendsTheNewAndTheOldValues) {
  expectEmits({.event = "ReadingGoalChangedEvent",
               .file = file,
               .pushes = {"ReadingGoalsDurationData", "ReadingGoalYearlyData"},
               .records = {{"readingGoalsDurationData",
                            {{"currentGoalDuration", 1234}, {"prevGoalDuration", 300}}},
                           {"readingGoalYearlyData",
                            {{"currentYearlyGoal", 123}, {"prevYearlyGoal", -1}}}}},
              {[&] {
                // Each pair is current value first, previous value second. The -1 has to arrive
                // unchanged as prevYearlyGoal and is neither dropped nor clamped to zero.
                reporter.emitReadingGoalChangedEvent(*tracker, {1234, 300}, {123, -1});
              }});
}

}  // namespace
}  // namespace lumetric::test
