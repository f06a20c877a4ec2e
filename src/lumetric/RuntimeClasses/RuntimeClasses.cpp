/*
 * Runs the registration of each area against one registry, beginning with the bridge records that
 * several areas use; a new area needs its call added here to be known by name.
 */
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void runtime::registerClasses(Registry& registry) {
  registerSharedBridgeClasses(registry);
  registerTrackerClasses(registry);
  registerReporterClasses(registry);
  registerUtilityClasses(registry);
  registerControllerClasses(registry);
  registerSessionClasses(registry);
  registerReaderClasses(registry);
  registerAudioClasses(registry);
  registerStoreClasses(registry);
  registerPurchaseClasses(registry);
  registerExposureClasses(registry);
  registerEngagementClasses(registry);
  registerLibraryClasses(registry);
}

}  // namespace lumetric
