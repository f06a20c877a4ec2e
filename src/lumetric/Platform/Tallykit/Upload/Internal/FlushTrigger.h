#pragma once

#include <memory>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Tallykit/AccessQueue.h"
#include "lumetric/Platform/Tallykit/SessionManagerConfiguration.h"

namespace lumetric::tallykit {

class Flusher;

/// Leads from an app session's triggers to its latest flush manager, which may be made, replaced or
/// released at any time. Any thread may call it.
class FlushRoute {
 public:
  explicit FlushRoute(AccessQueue& accessQueue) : accessQueue_(accessQueue) {}

  void leadTo(std::weak_ptr<Flusher> flusher) { flusher_.set(std::move(flusher)); }

  /// Does nothing while there is no flush manager. From the access queue, it takes what the
  /// processors are told in the task under way, also those after the trigger.
  void flush() const;

 private:
  AccessQueue& accessQueue_;
  Guarded<std::weak_ptr<Flusher>> flusher_;
};

/// Flushes at the moments and at the interval that a `FlushProcessor` names, while it lives.
class FlushTrigger final : public EventProcessorType,
                           public std::enable_shared_from_this<FlushTrigger> {
 public:
  /// The first interval begins now. One that is not positive never ends.
  static std::shared_ptr<FlushTrigger> start(FlushProcessor policy,
                                             std::shared_ptr<const FlushRoute> route);

  FlushTrigger(FlushProcessor policy, std::shared_ptr<const FlushRoute> route)
      : policy_(std::move(policy)), route_(std::move(route)) {}

  void process(const ProcessEvent& /*event*/) override {}
  void didStartSession(const Session& session) override;
  void didEndSession(const Session& session, Date endDate) override;
  void didLeaveGroup(SessionGroup group) override;

 private:
  void flushOn(FlushEvent event) const;
  void beginInterval();

  const FlushProcessor policy_;
  const std::shared_ptr<const FlushRoute> route_;
};

}  // namespace lumetric::tallykit
