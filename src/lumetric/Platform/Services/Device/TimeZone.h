#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// Service: the user's time zone. As it stands, it is the one of TZ or of the system.
class TimeZone {
 public:
  virtual ~TimeZone() = default;

  /// How far local time is ahead of UTC at `date`. Asked on a thread of the library.
  [[nodiscard]] virtual std::int32_t secondsFromUTC(Date date) const;

  static services::Slot<TimeZone>& slot();
};

/// The present answer of the `TimeZone` service.
[[nodiscard]] std::int32_t secondsFromUTC(Date date);

}  // namespace lumetric
