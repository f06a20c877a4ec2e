#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Services.h"

namespace lumetric::stewardry {

/// Service: what the device's owner permits. The default permits nothing.
class SWProfileConnection {
 public:
  virtual ~SWProfileConnection() = default;

  /// Asked anew, on the caller's thread, for each event that depends on it.
  [[nodiscard]] virtual bool isDiagnosticSubmissionAllowed() const = 0;

  static services::Slot<SWProfileConnection>& slot();
};

/// The present answer of the `SWProfileConnection` service.
[[nodiscard]] bool isDiagnosticSubmissionAllowed();

}  // namespace lumetric::stewardry
