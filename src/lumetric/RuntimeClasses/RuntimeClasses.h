#pragma once

#include "lumetric/Platform/Runtime/Internal/Registry.h"

// The names by which the object runtime knows the library: one function, in a file of its own, for
// each area. A family's function registers its bridge records and its emit operations.
namespace lumetric {

void registerSharedBridgeClasses(runtime::Registry& registry);
void registerTrackerClasses(runtime::Registry& registry);
void registerReporterClasses(runtime::Registry& registry);
void registerUtilityClasses(runtime::Registry& registry);
void registerControllerClasses(runtime::Registry& registry);
void registerSessionClasses(runtime::Registry& registry);
void registerReaderClasses(runtime::Registry& registry);
void registerAudioClasses(runtime::Registry& registry);
void registerStoreClasses(runtime::Registry& registry);
void registerPurchaseClasses(runtime::Registry& registry);
void registerExposureClasses(runtime::Registry& registry);
void registerEngagementClasses(runtime::Registry& registry);
void registerLibraryClasses(runtime::Registry& registry);

}  // namespace lumetric
