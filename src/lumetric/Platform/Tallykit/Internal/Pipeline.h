#pragma once

#include <chrono>
#include <map>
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

/// The sessions and the processors. A session manager shares it with its trackers, which is
/// how they outlive the manager. Apart from `accessQueue`, it is used only on the access queue.
class Pipeline {
 public:
  Pipeline(AccessQueue& accessQueue, SessionManagerConfiguration configuration);

  [[nodiscard]] AccessQueue& accessQueue() const { return accessQueue_; }

  void add(std::shared_ptr<EventProcessorType> processor);

  /// Tells `tracker` of each start and end from now on, without keeping it alive.
  void followSessions(const std::shared_ptr<TrackerState>& tracker);

  void startSession(const std::string& identifier,
                    Date startDate,
                    std::optional<TimestampJitter> jitter,
                    const SessionOpening& opening);
  void updateSession(const std::string& identifier, const std::vector<SessionPush>& pushes);
  void endSession(Date endDate);
  void concludeSession(const std::string& identifier, const Task& beforeItsEnd = {});

  // The steps of one event, in order.
  [[nodiscard]] bool acceptsEvents() const;
  [[nodiscard]] EventStamp stamp(Date now, std::optional<Date> startTime) const;
  [[nodiscard]] std::string sessionID() const {
    return running_ ? running_->session.identifier : "";
  }
  [[nodiscard]] coding::JSONWriter& writer();
  [[nodiscard]] bool validates(const ProcessEvent& event) const;
  void process(ProcessEvent& event);

 private:
  struct SessionState {
    Session session;
    bool awaitsConclusion = false;
    SessionContext context{};
    std::optional<Date> endDate{};
    std::vector<ProcessEvent> lastEvents{};  // Made at its end, and kept for its conclusion.
  };

  template <class Member, class... Arguments>
  void tellProcessors(Member member, const Arguments&... arguments);
  void tellFollowers(void (TrackerState::*member)(Date), Date date);

  AccessQueue& accessQueue_;
  const SessionManagerConfiguration configuration_;
  std::vector<std::shared_ptr<EventProcessorType>> processors_;
  std::vector<std::weak_ptr<TrackerState>> followers_;

  std::map<std::string, SessionState> sessions_;  // Those not yet concluded, by identifier.
  SessionState* running_ = nullptr;
  std::chrono::milliseconds jitterOffset_;  // The time between two sessions has one of its own.

  coding::JSONWriter writer_{largestEventBytes};  // Reused, so that its buffer grows only once.
};

}  // namespace lumetric::tallykit
