#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric::vantix {

/// Service: whether the user has yet to acknowledge the privacy notice. As it stands the answer is
/// always yes, so nothing is uploaded until a host says otherwise. When its answer changes, the
/// host posts `LMPrivacyAcknowledgementChanged`.
class VTXAcknowledgePrivacyTask {
 public:
  virtual ~VTXAcknowledgePrivacyTask() = default;

  /// Asked on a thread of the library.
  [[nodiscard]] virtual bool acknowledgementNeeded(const std::string& /*privacyIdentifier*/) const {
    return true;
  }

  static services::Slot<VTXAcknowledgePrivacyTask>& slot();
};

/// The present answer of the `VTXAcknowledgePrivacyTask` service; true if that throws.
[[nodiscard]] bool acknowledgementNeeded(const std::string& privacyIdentifier);

}  // namespace lumetric::vantix
