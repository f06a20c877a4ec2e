#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>
#include <vector>

namespace lumetric {

/// A plain list of further treatments, which a host may push for the session's last event.
struct QorTreatmentData {
  std::vector<std::string> treatmentIDs;
};

}  // namespace lumetric
