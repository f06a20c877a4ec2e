#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <system_error>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// Service: the cellular modem, which is asked only while it carries the default route. As it
/// stands it has none to ask, and answers with an error. Any thread may call it.
class Telephony {
 public:
  /// A value, or why there is none.
  struct Answer {
    std::optional<std::string> value = {};
    std::error_code error = {};
  };

  virtual ~Telephony() = default;

  /// Names, in any way, the subscription that carries data.
  [[nodiscard]] virtual Answer currentDataServiceDescriptor() const;

  /// The technologies that the library knows are "GPRS", "EDGE", "WCDMA", "HSDPA", "HSUPA",
  /// "CDMA1x", "CDMAEVDORev0", "CDMAEVDORevA", "CDMAEVDORevB", "eHRPD", "LTE", "NRNSA" and "NR".
  [[nodiscard]] virtual Answer currentRadioAccessTechnology(const std::string& descriptor) const;

  static services::Slot<Telephony>& slot();
};

}  // namespace lumetric
