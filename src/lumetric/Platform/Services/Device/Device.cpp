/*
 * Fills a `DeviceInfo` from uname(2) by default, and lets callers ask whichever `Device` is
 * installed through a shielded call.
 */
#include "lumetric/Platform/Services/Device/Device.h"

#include <sys/utsname.h>

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

DeviceInfo Device::info() const {
  utsname system{};
  // `system` starts zeroed, so if the call leaves it untouched, each field below is an empty
  // string.
  uname(&system);
  return {.model = system.machine,
          .systemName = system.sysname,
          .systemVersion = system.release,
          .osBundleVersion = system.version};
}

services::Slot<Device>& Device::slot() {
  return services::slotWithDefault<Device>();
}

DeviceInfo currentDevice() {
  return shielded("the device", [] { return services::get<Device>()->info(); });
}

}  // namespace lumetric
