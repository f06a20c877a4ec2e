#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Services.h"

namespace lumetric::leafcore {

/// Service: what kind of installation this is. As it stands, it is a customer's.
class Capabilities {
 public:
  virtual ~Capabilities() = default;

  /// Whether the system is one of the developers' own, whose sessions the collector sets apart.
  [[nodiscard]] virtual bool isInternalBuild() const { return false; }

  static services::Slot<Capabilities>& slot();
};

/// The present answer of the `Capabilities` service.
[[nodiscard]] bool isInternalBuild();

}  // namespace lumetric::leafcore
