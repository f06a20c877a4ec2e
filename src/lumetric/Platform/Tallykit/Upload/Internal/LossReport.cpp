/*
 * Adds losses up between log lines, and leaves what one call holds back to a later call, as no
 * timer runs.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/LossReport.h"

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {

void LossReport::add(std::size_t count, bool isUrgent) {
  constexpr std::chrono::minutes quietTime(1);
  const auto now = std::chrono::steady_clock::now();
  unreported_ += count;
  // Losses of 5 at 0 s, 3 at 20 s and 2 at 70 s give two lines, each for 5 events.
  if (unreported_ > 0 && (isUrgent || !lastLine_ || now - *lastLine_ >= quietTime)) {
    tallykitLog.error("Dropped the %d oldest events: %s", unreported_, Public{reason_});
    unreported_ = 0;
    lastLine_ = now;
  }
}

}  // namespace lumetric::tallykit
