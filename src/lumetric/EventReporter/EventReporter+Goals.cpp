/*
 * Sends reading goal events, each built from two records that the caller supplies. The recipes
 * capture both records by value and push them in parameter order.
 */
#include "lumetric/EventReporter/EventReporter+Goals.h"
#include "lumetric/EventReporter/Internal/Emission.h"
#include "lumetric/Events/Library/GoalStateEvent.h"
#include "lumetric/Events/Library/ReadingGoalChangedEvent.h"
#include "lumetric/Events/Library/ReadingGoalReachedEvent.h"

namespace lumetric {

void GoalsEmits::emitGoalStateEvent(const LMTracker& tracker,
                                    const std::optional<ReadingGoalsData>& readingGoalsData,
                                    const std::optional<DevidGoalsData>& devidGoalsData) {
  // Capturing by value copies the optionals themselves, empty or not. Both are pushed without a
  // check, so an absent record doesn't stop the event.
  emit<GoalStateEvent>(tracker, [=](Emission& event) {
    event.push(readingGoalsData);
    event.push(devidGoalsData);
  });
}

void GoalsEmits::emitReadingGoalReachedEvent(const LMTracker& tracker,
                                             const DailyGoalsReachedData& dailyGoalsReachedData,
                                             const YearlyGoalsReachedData& yearlyGoalsReachedData) {
  // Both records are required here, so whichever goal was met, the caller must supply the daily
  // and the yearly one.
  emit<ReadingGoalReachedEvent>(tracker, [=](Emission& event) {
    event.push(dailyGoalsReachedData);
    event.push(yearlyGoalsReachedData);
  });
}

void GoalsEmits::emitReadingGoalChangedEvent(const LMTracker& tracker,
                                             const ReadingGoalsDurationData& durationData,
                                             const ReadingGoalYearlyData& yearlyData) {
  // The duration record is pushed before the yearly one, and neither is compared or checked here.
  emit<ReadingGoalChangedEvent>(tracker, [=](Emission& event) {
    event.push(durationData);
    event.push(yearlyData);
  });
}

}  // namespace lumetric
