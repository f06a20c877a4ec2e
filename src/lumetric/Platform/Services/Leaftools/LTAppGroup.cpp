/*
 * Hands out two build settings: the application group, wrapped in an `LTAppGroup`, and the log
 * subsystem as an identifier.
 */
#include "lumetric/Platform/Services/Leaftools/LTAppGroup.h"

#include "lumetric/BuildSettings.h"

namespace lumetric::leaftools {

LTAppGroup LTAppGroup::readery() {
  return {settings::applicationGroup};
}

std::string LTOnboardingReaderyBundleID() {
  return settings::logSubsystem;
}

}  // namespace lumetric::leaftools
