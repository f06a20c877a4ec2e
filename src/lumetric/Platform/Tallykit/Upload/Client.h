#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Platform/Base/Bundle.h"

namespace lumetric::tallykit {

/// The application that events come from, as a collector is told.
class Client {
 public:
  explicit Client(const BundleInfo& bundle) : bundleID_(bundle.identifier.value_or("")) {}

  [[nodiscard]] const std::string& bundleID() const { return bundleID_; }

 private:
  std::string bundleID_;
};

}  // namespace lumetric::tallykit
