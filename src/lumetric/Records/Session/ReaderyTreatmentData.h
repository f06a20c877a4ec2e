#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Records/Session/RemoteConfigNamespaceData.h"

namespace lumetric {

/// The application's experiments that the user takes part in, namespace by namespace.
struct ReaderyTreatmentData {
  std::vector<RemoteConfigNamespaceData> remoteConfigNamespaceData;
};

}  // namespace lumetric
