#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>

#include "lumetric/Records/Session/CellularRadioAccessTechnology.h"
#include "lumetric/Records/Session/FeatureEnabled.h"
#include "lumetric/Records/Session/LaunchType.h"
#include "lumetric/Records/Session/NimbixDriveStatus.h"
#include "lumetric/Records/Session/StartMethod.h"

namespace lumetric {

/// The circumstances of a session: locale, accounts, network, opt-ins and how it began. Part of
/// every session's context.
struct SessionData {
  std::int32_t utcOffset;  ///< In seconds, east of UTC positive.
  std::string countryCode;
  std::string languageCode;
  bool nimbixAccountState;   ///< Whether the user is signed in.
  bool vendoraAccountState;  ///< Likewise.
  StartMethod startMethod;
  std::string productType;  ///< The bundle identifier of the application or extension.
  CellularRadioAccessTechnology cellularRadioAccessTechnology;
  NimbixDriveStatus nimbixDriveStatus;
  FeatureEnabled notificationOptInStatus;
  FeatureEnabled readingGoal;
  bool onDevicePersonalization;
  LaunchType launchType;
  bool isParallel;
  bool isMainWindow;
  bool isWidgetInstalled;
};

}  // namespace lumetric
