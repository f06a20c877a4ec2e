/*
 * Turns each call on a session manager into a task on the pipeline's access queue, where the
 * session's state is read and changed. The tasks hold the pipeline by shared pointer, so queued
 * work can finish after the manager is gone. The root tracker is built on the same pipeline, so
 * its events and the session's changes pass through one queue.
 */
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

// `tracker_` is built from `pipeline_`, so the pipeline has to stay declared first in the class.
SessionManager::SessionManager(AccessQueue& accessQueue, SessionManagerConfiguration configuration)
    : pipeline_(std::make_shared<Pipeline>(accessQueue, std::move(configuration))),
      tracker_(std::make_shared<TrackerState>(pipeline_, nullptr, "")) {}

void SessionManager::start(SessionKind /*kind*/,
                           std::string identifier,
                           Date startDate,
                           std::optional<TimestampJitter> timestampJitter,
                           SessionOpening opening) const {
  pipeline_->accessQueue().async([pipeline = pipeline_,
                                  identifier = std::move(identifier),
                                  startDate,
                                  timestampJitter,
                                  opening = std::move(opening)] {
    pipeline->startSession(identifier, startDate, timestampJitter, opening);
  });
}

void SessionManager::end(Date endDate, Task completion) const {
  // The root goes along: its timings are due even if the manager is released right after this.
  pipeline_->accessQueue().async(
      [pipeline = pipeline_, root = tracker_, endDate, completion = std::move(completion)] {
        // The session ends before the completion runs, so the completion finds it already ended.
        // An empty completion is skipped.
        pipeline->endSession(endDate);
        if (completion) {
          completion();
        }
      });
}

void SessionManager::push(std::vector<SessionPush> pushes) const {
  pipeline_->accessQueue().async([pipeline = pipeline_, pushes = std::move(pushes)] {
    // The identifier is read when the task runs, not when the push is made, so a push that follows
    // `start` on the same thread goes to the new session.
    pipeline->updateSession(pipeline->sessionID(), pushes);
  });
}

void SessionManager::push(std::string identifier, std::vector<SessionPush> pushes) const {
  pipeline_->accessQueue().async(
      [pipeline = pipeline_, identifier = std::move(identifier), pushes = std::move(pushes)] {
        pipeline->updateSession(identifier, pushes);
      });
}

void SessionManager::conclude(std::string identifier, Task completion) const {
  pipeline_->accessQueue().async(
      [pipeline = pipeline_, identifier = std::move(identifier), done = std::move(completion)] {
        // Unlike in `end`, the completion is handed on to the pipeline, since it may have to wait
        // for the session's last event.
        pipeline->concludeSession(identifier, done);
      });
}

}  // namespace lumetric::tallykit
