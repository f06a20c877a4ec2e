#include "lumetric/Platform/Tallykit/Upload/Internal/FlushTrigger.h"

#include <algorithm>

#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Flusher.h"

namespace lumetric::tallykit {

void FlushRoute::flush() const {
  if (const auto flusher = flusher_.get().lock()) {
    // A trigger is the first processor to hear of a change. Behind the task under way, its flush
    // takes what the others are told in it too.
    flusher->flush(accessQueue_.behindAll(), Flusher::Asker::library);
  }
}

std::shared_ptr<FlushTrigger> FlushTrigger::start(FlushProcessor policy,
                                                  std::shared_ptr<const FlushRoute> route) {
  auto trigger = std::make_shared<FlushTrigger>(std::move(policy), std::move(route));
  if (trigger->policy_.flushInterval > Seconds::zero()) {
    trigger->beginInterval();
  }
  return trigger;
}

void FlushTrigger::didStartSession(const Session& /*session*/) {
  flushOn(FlushEvent::didStartSession);
}

void FlushTrigger::didEndSession(const Session& /*session*/, Date /*endDate*/) {
  flushOn(FlushEvent::didEndSession);
}

void FlushTrigger::didLeaveGroup(SessionGroup /*group*/) {
  flushOn(FlushEvent::didLeaveGroup);
}

void FlushTrigger::flushOn(FlushEvent event) const {
  const std::vector<FlushEvent>& events = policy_.flushEvents;
  if (std::find(events.begin(), events.end(), event) != events.end()) {
    route_->flush();
  }
}

void FlushTrigger::beginInterval() {
  const auto onTime = [weak = weak_from_this()] {
    if (const auto self = weak.lock()) {
      self->route_->flush();
      self->beginInterval();
    }
  };
  shielded("the clock", [&] { services::get<Clock>()->schedule(policy_.flushInterval, onTime); });
}

}  // namespace lumetric::tallykit
