#include "lumetric/Platform/Services/Vantix/VTXAcknowledgePrivacyTask.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::vantix {

services::Slot<VTXAcknowledgePrivacyTask>& VTXAcknowledgePrivacyTask::slot() {
  return services::slotWithDefault<VTXAcknowledgePrivacyTask>();
}

bool acknowledgementNeeded(const std::string& privacyIdentifier) {
  // A failure comes out as false, and must not pass for consent.
  const bool isAcknowledged = shielded("the privacy task", [&] {
    return !services::get<VTXAcknowledgePrivacyTask>()->acknowledgementNeeded(privacyIdentifier);
  });
  return !isAcknowledged;
}

}  // namespace lumetric::vantix
