#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/AccessQueue.h"
#include "lumetric/Platform/Tallykit/EventProcessor.h"
#include "lumetric/Platform/Tallykit/Internal/EventBuilder.h"
#include "lumetric/Platform/Tallykit/Internal/SessionContext.h"
#include "lumetric/Platform/Tallykit/SessionManagerConfiguration.h"

namespace lumetric::tallykit {

/// The running session and the processors. A session manager shares it with its trackers, which is
/// how they outlive the manager. Apart from `accessQueue`, it is used only on the access queue.
class Pipeline {
 public:
  Pipeline(AccessQueue& accessQueue, SessionManagerConfiguration configuration);

  [[nodiscard]] AccessQueue& accessQueue() const { return accessQueue_; }

  void add(std::shared_ptr<EventProcessorType> processor);

  /// Tells `tracker` of each start and end from now on, without keeping it alive.
  void followSessions(const std::shared_ptr<TrackerState>& tracker);

  void startSession(std::string identifier, Date startDate, std::optional<TimestampJitter> jitter);
  void updateSession(const std::vector<SessionPush>& pushes);
  void endSession(Date endDate);

  // The steps of one event, in order.
  [[nodiscard]] bool acceptsEvents() const;
  [[nodiscard]] EventStamp stamp(Date now, std::optional<Date> startTime) const;
  [[nodiscard]] std::string sessionID() const { return session_ ? session_->identifier : ""; }
  [[nodiscard]] coding::JSONWriter& writer();
  [[nodiscard]] bool validates(const ProcessEvent& event) const;
  void process(ProcessEvent& event);

 private:
  template <class Member, class... Arguments>
  void tellProcessors(Member member, const Arguments&... arguments);
  void tellFollowers(void (TrackerState::*member)(Date), Date date);

  AccessQueue& accessQueue_;
  const SessionManagerConfiguration configuration_;
  std::vector<std::shared_ptr<EventProcessorType>> processors_;
  std::vector<std::weak_ptr<TrackerState>> followers_;

  std::optional<Session> session_;
  SessionContext context_;
  std::chrono::milliseconds jitterOffset_;  // The time between two sessions has one of its own.

  coding::JSONWriter writer_;  // Reused, so that its buffer grows only once.
};

}  // namespace lumetric::tallykit
