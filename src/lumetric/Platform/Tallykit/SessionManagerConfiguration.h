#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <vector>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Tallykit/EventProcessor.h"
#include "lumetric/Platform/Tallykit/Timestamps.h"

namespace lumetric::tallykit {

enum class FlushEvent { didStartSession, didEndSession, didLeaveGroup };

/// When the upload queue is flushed: at these moments, and at this interval.
struct FlushProcessor {
  std::vector<FlushEvent> flushEvents;
  Seconds flushInterval{};
};

/// Has the last word, on the access queue, on whether an event goes to the processors.
class PrivacyValidationProvider {
 public:
  virtual ~PrivacyValidationProvider() = default;
  [[nodiscard]] virtual bool allows(const ProcessEvent& event) const = 0;
};

class DisabledPrivacyValidationProvider final : public PrivacyValidationProvider {
 public:
  [[nodiscard]] bool allows(const ProcessEvent& /*event*/) const override { return true; }
};

struct SessionManagerOptions {
  /// Outside a session an event is sent with an empty session identifier, instead of failing.
  bool gracefulNoSessionEventSubmission = false;
};

struct SessionManagerConfiguration {
  SessionManagerOptions options{};
  FlushProcessor flushProcessor{};
  TimestampJitter timestampJitter{};
  std::shared_ptr<const PrivacyValidationProvider> privacyValidationProvider{};
};

}  // namespace lumetric::tallykit
