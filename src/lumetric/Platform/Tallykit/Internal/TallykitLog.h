#pragma once

#include "lumetric/Platform/Base/Log.h"

namespace lumetric::tallykit {

/// The category of the lines about making and delivering events.
inline constexpr Log tallykitLog("Tallykit");

}  // namespace lumetric::tallykit
