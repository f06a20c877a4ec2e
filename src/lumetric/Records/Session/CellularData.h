#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Session/CellularRadioAccessTechnology.h"

namespace lumetric {

/// The network technology before a change, and after it.
struct CellularData {
  CellularRadioAccessTechnology preCellularRadioAccessTechnology;
  CellularRadioAccessTechnology cellularRadioAccessTechnology;
};

}  // namespace lumetric
