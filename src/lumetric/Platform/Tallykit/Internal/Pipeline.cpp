#include "lumetric/Platform/Tallykit/Internal/Pipeline.h"

#include <algorithm>

#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

namespace lumetric::tallykit {

Pipeline::Pipeline(AccessQueue& accessQueue, SessionManagerConfiguration configuration)
    : accessQueue_(accessQueue),
      configuration_(std::move(configuration)),
      jitterOffset_(configuration_.timestampJitter.drawOffset()) {}

template <class Member, class... Arguments>
void Pipeline::tellProcessors(Member member, const Arguments&... arguments) {
  for (const auto& processor : processors_) {
    shielded("an event processor", [&] { ((*processor).*member)(arguments...); });
  }
}

void Pipeline::tellFollowers(void (TrackerState::*member)(Date), Date date) {
  for (const auto& follower : followers_) {
    if (const auto tracker = follower.lock()) {
      ((*tracker).*member)(date);
    }
  }
}

void Pipeline::add(std::shared_ptr<EventProcessorType> processor) {
  processors_.push_back(std::move(processor));
}

void Pipeline::followSessions(const std::shared_ptr<TrackerState>& tracker) {
  if (!std::exchange(tracker->followsSessions, true)) {
    std::erase_if(followers_, [](const auto& follower) { return follower.expired(); });
    followers_.push_back(tracker);
  }
}

void Pipeline::startSession(std::string identifier,
                            Date startDate,
                            std::optional<TimestampJitter> jitter) {
  endSession(startDate);

  session_ = Session{.identifier = std::move(identifier)};
  jitterOffset_ = jitter.value_or(configuration_.timestampJitter).drawOffset();
  tellProcessors(&EventProcessorType::didEnterGroup, SessionGroup::default_);
  tellProcessors(&EventProcessorType::didStartSession, *session_);
  tellFollowers(&TrackerState::sessionDidStart, startDate);
}

void Pipeline::updateSession(const std::vector<SessionPush>& pushes) {
  if (!session_) {
    return;
  }
  for (const SessionPush& push : pushes) {
    context_.set(push);
  }
  session_->sessionData = context_.standing();
  tellProcessors(&EventProcessorType::didUpdateSession, *session_);
}

void Pipeline::endSession(Date endDate) {
  if (!session_) {
    return;
  }
  tellFollowers(&TrackerState::sessionWillEnd, endDate);
  tellProcessors(&EventProcessorType::didEndSession, *session_, endDate);
  tellProcessors(&EventProcessorType::didLeaveGroup, SessionGroup::default_);

  session_.reset();
  context_.endSession();
  jitterOffset_ = configuration_.timestampJitter.drawOffset();
}

bool Pipeline::acceptsEvents() const {
  return session_ || configuration_.options.gracefulNoSessionEventSubmission;
}

EventStamp Pipeline::stamp(Date now, std::optional<Date> startTime) const {
  const auto onTheWire = [&](Date date) {
    return millisecondsSince1970(date) + jitterOffset_.count();
  };
  EventStamp stamp{{makeUUID(), sessionID(), onTheWire(now)}, std::nullopt};
  if (startTime) {
    // A clock that was set back must not give a negative duration.
    const std::int64_t duration = onTheWire(now) - onTheWire(*startTime);
    stamp.timedData = {onTheWire(*startTime), std::max<std::int64_t>(duration, 0)};
  }
  return stamp;
}

coding::JSONWriter& Pipeline::writer() {
  // A true date in a script's record would give the session's offset away.
  writer_.shiftDates(jitterOffset_.count());
  return writer_;
}

bool Pipeline::validates(const ProcessEvent& event) const {
  const auto& provider = configuration_.privacyValidationProvider;
  return !provider || shielded("privacy validation", [&] { return provider->allows(event); });
}

void Pipeline::process(ProcessEvent& event) {
  if (session_) {
    event.sessionData = context_.takeOnlyOnce();
  }
  tellProcessors(&EventProcessorType::process, event);
}

}  // namespace lumetric::tallykit
