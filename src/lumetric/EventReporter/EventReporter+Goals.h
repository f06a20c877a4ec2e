#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/EventReporter/EventReporterBase.h"
#include "lumetric/Records/DevidGoalsData.h"
#include "lumetric/Records/Library/DailyGoalsReachedData.h"
#include "lumetric/Records/Library/ReadingGoalYearlyData.h"
#include "lumetric/Records/Library/ReadingGoalsDurationData.h"
#include "lumetric/Records/Library/YearlyGoalsReachedData.h"
#include "lumetric/Records/ReadingGoalsData.h"

namespace lumetric {

/// The operations of `EventReporter` for reading goals.
class GoalsEmits : public virtual EventReporterBase {
 public:
  /// Reports where the user stands with their goals. The event is sent even with neither record.
  void emitGoalStateEvent(const LMTracker& tracker,
                          const std::optional<ReadingGoalsData>& readingGoalsData,
                          const std::optional<DevidGoalsData>& devidGoalsData);

  /// Reports that the user met the daily or the yearly goal.
  void emitReadingGoalReachedEvent(const LMTracker& tracker,
                                   const DailyGoalsReachedData& dailyGoalsReachedData,
                                   const YearlyGoalsReachedData& yearlyGoalsReachedData);

  /// Reports a change of either goal, with the old and new values of both.
  void emitReadingGoalChangedEvent(const LMTracker& tracker,
                                   const ReadingGoalsDurationData& durationData,
                                   const ReadingGoalYearlyData& yearlyData);
};

}  // namespace lumetric
