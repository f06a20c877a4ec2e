#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/SessionData.h"
#include "lumetric/Platform/Tallykit/SessionManagerConfiguration.h"
#include "lumetric/Platform/Tallykit/Tracker.h"

namespace lumetric::tallykit {

class Pipeline;

enum class SessionKind { userEvents };

/// The processors of one session manager.
class ProcessorManager {
 public:
  explicit ProcessorManager(std::shared_ptr<Pipeline> pipeline) : pipeline_(std::move(pipeline)) {}

  /// The processor gets what is submitted after this call, after those that were added before it.
  void add(std::shared_ptr<EventProcessorType> eventProcessor) const;

 private:
  std::shared_ptr<Pipeline> pipeline_;
};

/// Runs one session at a time, and owns the root of the trackers whose events belong to it. Any
/// thread may call it; the calls take effect on the access queue, in order with the trackers'.
class SessionManager {
 public:
  SessionManager(AccessQueue& accessQueue, SessionManagerConfiguration configuration);

  /// A session that is still running ends first. A given jitter holds over the configuration's.
  void start(SessionKind kind,
             std::string identifier,
             Date startDate,
             std::optional<TimestampJitter> timestampJitter,
             SessionOpening opening = {}) const;

  /// Calls `completion` exactly once, on the access queue, when the session has ended, also if none
  /// was running. Unless it awaits its conclusion, the processors have been told by then.
  void end(Date endDate, Task completion) const;

  /// Adds to the running session's context; outside a session it does nothing. The pushes arrive
  /// together, so no upload ever carries half a context.
  void push(std::vector<SessionPush> pushes) const;

  /// The same for one session, which may have ended if it awaits its conclusion.
  void push(std::string identifier, std::vector<SessionPush> pushes) const;

  /// Tells the processors of the end of a session that has awaited this. `completion` is called
  /// exactly once on the access queue: once the session's last event has been processed, just
  /// before they hear of its end, or at once if it has no such session.
  void conclude(std::string identifier, Task completion) const;

  [[nodiscard]] const Tracker& tracker() const { return tracker_; }
  [[nodiscard]] ProcessorManager processorManager() const { return ProcessorManager(pipeline_); }

  /// Copies are the same manager.
  bool operator==(const SessionManager& other) const { return pipeline_ == other.pipeline_; }

 private:
  std::shared_ptr<Pipeline> pipeline_;
  Tracker tracker_;
};

}  // namespace lumetric::tallykit
