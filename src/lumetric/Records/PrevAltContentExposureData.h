#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/ExposureType.h"
#include "lumetric/Records/ExposureTypeView.h"

namespace lumetric {

/// How an alternative content type was offered the time before.
struct PrevAltContentExposureData {
  ExposureType prevExposureType;
  ExposureTypeView prevExposureTypeView;
};

}  // namespace lumetric
