#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How the device reaches the network: a kind of cellular radio, Wi-Fi, or not at all.
enum class CellularRadioAccessTechnology {
  unknown,
  gprs,
  edge,
  wcdma,
  hsdpa,
  hsupa,
  cdma1x,
  cdmaevdorev0,
  cdmaevdorevA,
  cdmaevdorevB,
  ehrpd,
  lte,
  wifi,
  notReachable,
  nrnsa,
  nr
};

}  // namespace lumetric
