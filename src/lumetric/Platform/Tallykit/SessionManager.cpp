#include "lumetric/Platform/Tallykit/SessionManager.h"

#include "lumetric/Platform/Tallykit/Internal/Pipeline.h"
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

namespace lumetric::tallykit {

void ProcessorManager::add(std::shared_ptr<EventProcessorType> eventProcessor) const {
  if (eventProcessor) {
    pipeline_->accessQueue().async([pipeline = pipeline_, processor = std::move(eventProcessor)] {
      pipeline->add(processor);
    });
  }
}

SessionManager::SessionManager(AccessQueue& accessQueue, SessionManagerConfiguration configuration)
    : pipeline_(std::make_shared<Pipeline>(accessQueue, std::move(configuration))),
      tracker_(std::make_shared<TrackerState>(pipeline_, nullptr, "")) {}

void SessionManager::start(SessionKind /*kind*/,
                           std::string identifier,
                           Date startDate,
                           std::optional<TimestampJitter> timestampJitter) const {
  pipeline_->accessQueue().async(
      [pipeline = pipeline_, identifier = std::move(identifier), startDate, timestampJitter] {
        pipeline->startSession(identifier, startDate, timestampJitter);
      });
}

void SessionManager::end(Date endDate, Task completion) const {
  // The root goes along: its timings are due even if the manager is released right after this.
  pipeline_->accessQueue().async(
      [pipeline = pipeline_, root = tracker_, endDate, completion = std::move(completion)] {
        pipeline->endSession(endDate);
        if (completion) {
          completion();
        }
      });
}

void SessionManager::push(std::vector<SessionPush> pushes) const {
  pipeline_->accessQueue().async(
      [pipeline = pipeline_, pushes = std::move(pushes)] { pipeline->updateSession(pushes); });
}

}  // namespace lumetric::tallykit
