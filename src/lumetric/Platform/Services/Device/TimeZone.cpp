#include "lumetric/Platform/Services/Device/TimeZone.h"

#include <ctime>
#include <mutex>

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

std::int32_t TimeZone::secondsFromUTC(Date date) const {
  const std::time_t time = std::chrono::system_clock::to_time_t(date);
  std::tm local{};

  // The C library has a lock of its own, but a host's thread sanitizer cannot see that one.
  static Immortal<std::mutex> mutex;
  const std::lock_guard lock(*mutex);
  tzset();  // The user may have travelled since the last call.
  return localtime_r(&time, &local) ? saturate<std::int32_t>(local.tm_gmtoff) : 0;
}

services::Slot<TimeZone>& TimeZone::slot() {
  return services::slotWithDefault<TimeZone>();
}

std::int32_t secondsFromUTC(Date date) {
  return shielded("the time zone", [&] { return services::get<TimeZone>()->secondsFromUTC(date); });
}

}  // namespace lumetric
