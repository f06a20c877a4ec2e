/*
 * Carries out a tracker's calls by queueing tasks that work on the shared tracker state, so
 * records, timings and observers are touched only on the access queue. Times are read on the
 * calling thread before queueing, so a delay in the queue does not shift them. A plain submit runs
 * as a transaction, and an explicit one builds the same kind of access object with the time it is
 * given. The name and parent are read directly, without the queue.
 */
#include "lumetric/Platform/Tallykit/Tracker.h"

#include <algorithm>

#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Tallykit/BridgedTracker.h"
#include "lumetric/Platform/Tallykit/Internal/Pipeline.h"
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

// Each task holds the tracker's state, so that pending work keeps a released tracker alive.
namespace lumetric::tallykit {

void Tracker::push(AnyRecord data,
                   DataEventTraits traits,
                   SourceLocation location,
                   TakenFlag isTaken) const {
  accessQueue().async([state = state_,
                       data = std::move(data),
                       traits,
                       location,
                       isTaken = std::move(isTaken)]() mutable {
    state->records.push(std::move(data), traits, location, std::move(isTaken));
  });
}

void Tracker::pop(std::string_view recordType) const {
  // The name is copied into a string because the caller's text may be gone by the time the task
  // runs.
  accessQueue().async(
      [state = state_, type = std::string(recordType)] { state->records.pop(type); });
}

void Tracker::time(AnyEventType event, bool submitAndRestartWithSession) const {
  Timing timing{std::move(event), currentTime(), submitAndRestartWithSession};
  accessQueue().async([state = state_, timing = std::move(timing)] {
    state->timings.set(timing);
    // Only a timing that restarts with the session needs the pipeline to tell this tracker of
    // session changes.
    if (timing.restartsWithSession) {
      state->pipeline->followSessions(state);
    }
  });
}

void Tracker::explicitTime(AnyEventType event, Date startTime) const {
  // The restart flag keeps its default of false, so a timing set here is not submitted by the
  // session's end.
  accessQueue().async([state = state_, timing = Timing{std::move(event), startTime}] {
    state->timings.set(timing);
  });
}

void Tracker::submit(AnyEventType event, bool onlyIfTimed, SubmitCompletion completion) const {
  transaction([event = std::move(event), onlyIfTimed, completion = std::move(completion)](
                  AccessTracker& access) { access.submit(event, onlyIfTimed, completion); });
}

void Tracker::explicitSubmit(AnyEventType event, Date submitTime) const {
  accessQueue().async([state = state_, event = std::move(event), submitTime] {
    AccessTracker(*state, submitTime).submit(event);
  });
}

void Tracker::transaction(Function<AccessTracker&> block) const {
  if (!block) {
    return;
  }
  // `now` is fixed here, so everything the block submits through `access` shares the time of the
  // call, however late the task runs.
  accessQueue().async([state = state_, block = std::move(block), now = currentTime()] {
    AccessTracker access(*state, now);
    block(access);
  });
}

void Tracker::onSessionChange(std::function<void(AccessTracker&, SessionChange)> block) const {
  accessQueue().async([state = state_, block = std::move(block)]() mutable {
    state->observers.push_back(std::move(block));
    state->pipeline->followSessions(state);
  });
}

Tracker Tracker::chain(std::string name) const {
  // The child holds its parent's state, and through it the whole chain up to the root.
  return Tracker(std::make_shared<TrackerState>(state_->pipeline, state_, std::move(name)));
}

std::optional<Tracker> Tracker::parentTracker() const {
  return state_->parent ? std::optional(Tracker(state_->parent)) : std::nullopt;
}

const std::string& Tracker::name() const {
  return state_->name;
}

std::vector<std::string> Tracker::path() const {
  std::vector<std::string> names;
  // The walk stops at the state without a parent, so the root adds no name. For "cart" under
  // "shop" under the root it collects cart, shop, and the reversal gives shop, cart.
  for (const TrackerState* each = state_.get(); each->parent; each = each->parent.get()) {
    names.push_back(each->name);
  }
  std::reverse(names.begin(), names.end());
  return names;
}

BridgedTracker Tracker::bridgedTracker() const {
  return BridgedTracker(*this);
}

AccessQueue& Tracker::accessQueue() const {
  return state_->pipeline->accessQueue();
}

}  // namespace lumetric::tallykit
