/*
 * Keeps sessions from their start to their conclusion, and passes events and session changes on to
 * the processors. At most one session runs at a time, while ended ones stay in the map until they
 * are concluded, either at once or by a later call. Events made while a session is ending are held
 * back and delivered at its conclusion, before its end is reported. An offset, drawn anew at each
 * start and end, shifts the times that are sent.
 */
#include "lumetric/Platform/Tallykit/Internal/Pipeline.h"

#include <algorithm>

#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

namespace lumetric::tallykit {

// The offset is drawn from the member, as the parameter has been moved from by then. This relies
// on configuration_ being declared before jitterOffset_.
Pipeline::Pipeline(AccessQueue& accessQueue, SessionManagerConfiguration configuration)
    : accessQueue_(accessQueue),
      configuration_(std::move(configuration)),
      jitterOffset_(configuration_.timestampJitter.drawOffset()) {}

template <class Member, class... Arguments>
void Pipeline::tellProcessors(Member member, const Arguments&... arguments) {
  for (const auto& processor : processors_) {
    // Each call is shielded by itself, so that one processor's exception does not keep the event
    // from the others.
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
  // The flag makes a second call do nothing, so a tracker is never told twice of one change.
  if (!std::exchange(tracker->followsSessions, true)) {
    std::erase_if(followers_, [](const auto& follower) { return follower.expired(); });
    followers_.push_back(tracker);
  }
}

void Pipeline::startSession(const std::string& identifier,
                            Date startDate,
                            std::optional<TimestampJitter> jitter,
                            const SessionOpening& opening) {
  // Must come before running_ is set anew. The old session ends at the moment the new one starts.
  endSession(startDate);

  // A map's elements keep their addresses, so this pointer holds while other sessions are added or
  // removed.
  running_ = &sessions_[identifier];
  *running_ = {.session = {identifier}, .awaitsConclusion = opening.awaitsConclusion};
  jitterOffset_ = jitter.value_or(configuration_.timestampJitter).drawOffset();
  tellProcessors(&EventProcessorType::didEnterGroup, SessionGroup::default_);
  tellProcessors(&EventProcessorType::didStartSession, running_->session);
  if (!opening.pushes.empty()) {
    updateSession(identifier, opening.pushes);
  }
  // Followers come last, because their observers can submit events, and the processors must know
  // the session and its first context by then.
  tellFollowers(&TrackerState::sessionDidStart, startDate);
}

void Pipeline::updateSession(const std::string& identifier,
                             const std::vector<SessionPush>& pushes) {
  const auto found = sessions_.find(identifier);
  // A session that has ended but is not concluded is still found here, so its context can still
  // change.
  if (found == sessions_.end()) {
    return;
  }
  SessionState& state = found->second;
  for (const SessionPush& push : pushes) {
    state.context.set(push);
  }
  // Records that only wait for the next event are no context: its events must go on waiting for
  // one.
  const auto isOnlyOnce = [](const SessionPush& push) { return push.traits.onlyOnce; };
  // One lasting record among the pushes is enough to report an update, and so is an empty list. A
  // list with nothing but once-only records is not reported.
  if (pushes.empty() || !std::all_of(pushes.begin(), pushes.end(), isOnlyOnce)) {
    state.session.sessionData = state.context.standing();
    tellProcessors(&EventProcessorType::didUpdateSession, state.session);
  }
}

void Pipeline::endSession(Date endDate) {
  if (!running_) {
    return;
  }
  // Set before the followers are told, since process goes by it to hold their events back.
  // running_ still stands, so these events get this session's identifier and offset.
  running_->endDate = endDate;
  tellFollowers(&TrackerState::sessionWillEnd, endDate);

  // Cleared before the conclusion, which removes the session from the map and would leave the
  // pointer dangling.
  const SessionState* ended = std::exchange(running_, nullptr);
  jitterOffset_ = configuration_.timestampJitter.drawOffset();
  if (!ended->awaitsConclusion) {
    concludeSession(ended->session.identifier);
  }
}

void Pipeline::concludeSession(const std::string& identifier, const Task& beforeItsEnd) {
  const auto found = sessions_.find(identifier);
  // For an unknown or still running session only the task is run, and no end is reported.
  if (found == sessions_.end() || !found->second.endDate) {
    if (beforeItsEnd) {
      beforeItsEnd();
    }
    return;
  }
  // The identifier may be a reference into this very entry, as it is when endSession calls, so it
  // must not be read after this line.
  const SessionState state = std::move(sessions_.extract(found).mapped());
  for (const ProcessEvent& event : state.lastEvents) {
    tellProcessors(&EventProcessorType::process, event);
  }
  if (beforeItsEnd) {
    beforeItsEnd();
  }
  tellProcessors(&EventProcessorType::didEndSession, state.session, *state.endDate);
  tellProcessors(&EventProcessorType::didLeaveGroup, SessionGroup::default_);
}

bool Pipeline::acceptsEvents() const {
  return running_ || configuration_.options.gracefulNoSessionEventSubmission;
}

EventStamp Pipeline::stamp(Date now, std::optional<Date> startTime) const {
  const auto onTheWire = [&](Date date) {
    return millisecondsSince1970(date) + jitterOffset_.count();
  };
  EventStamp stamp{{makeUUID(), sessionID(), onTheWire(now)}, std::nullopt};
  // The offset cancels out of the duration: with an offset of 300, a start at 1000 and now at
  // 1500, the start is sent as 1300 and the duration as 500.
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
  if (running_) {
    // Taken before the event is copied or delivered, so that the records go with this event alone,
    // even if it is held back.
    event.sessionData = running_->context.takeOnlyOnce();
  }
  if (running_ && running_->endDate) {
    running_->lastEvents.push_back(event);
  } else {
    tellProcessors(&EventProcessorType::process, event);
  }
}

}  // namespace lumetric::tallykit
