#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Base/Function.h"

namespace lumetric::tallykit {

/// Whether events may leave the device. Until it is allowed they are only queued; it is never
/// withdrawn. Copies are the same consent, and any thread may call it.
class TrackingConsent {
 public:
  /// The process's consent. It is never destroyed.
  static TrackingConsent& shared();

  /// A consent that has not been given yet.
  TrackingConsent();

  void allow() const;
  [[nodiscard]] bool isAllowed() const;

  /// Runs `task` inside the call that allows tracking, or at once if it is allowed already. The
  /// first task that has to wait makes the log say so.
  void whenAllowed(Task task) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace lumetric::tallykit
