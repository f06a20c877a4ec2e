#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Bridge/Session/BridgedRemoteConfigNamespaceData.h"
#include "lumetric/Records/Session/ReaderyTreatmentData.h"

namespace lumetric {

/// `LMReaderyTreatmentData`: the bridge of `ReaderyTreatmentData`. Only native code can make one.
struct BridgedReaderyTreatmentData {
  std::vector<BridgedRemoteConfigNamespaceData> remoteConfigNamespaceData;

  [[nodiscard]] ReaderyTreatmentData nativeValue() const;
};

}  // namespace lumetric
