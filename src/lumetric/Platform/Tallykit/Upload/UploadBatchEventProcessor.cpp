#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventProcessor.h"

#include "lumetric/Platform/Tallykit/Upload/Internal/BatchFormat.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"

namespace lumetric::tallykit {

UploadBatchEventProcessor::UploadBatchEventProcessor(
    Client client,
    const std::shared_ptr<const TKEndpointType>& endpoint,
    ContentType /*contentType*/,
    const UploadBatchEventConfig& config)
    : client_(std::move(client)), queue_(UploadQueue::of(*endpoint)) {
  queue_.store().setCapacity(config.maxQueueBytes);
  prepareForExit();
}

void UploadBatchEventProcessor::process(const ProcessEvent& event) {
  follow(event.sessionID);
  queue_.add(session_, batchEntry(event));
}

void UploadBatchEventProcessor::didStartSession(const Session& /*session*/) {
  session_.reset();
}

void UploadBatchEventProcessor::didUpdateSession(const Session& session) {
  setContext(session);
}

void UploadBatchEventProcessor::didEndSession(const Session& session, Date /*endDate*/) {
  setContext(session);
  session_.reset();
  queue_.commit();
}

void UploadBatchEventProcessor::follow(const std::string& sessionID) {
  if (session_ && session_->header.sessionID == sessionID) {
    return;
  }
  QueuedSession session{makeSessionKey(), {client_.bundleID(), sessionID, "{}"}, nullptr};
  if (!sessionID.empty()) {
    session.hold = std::make_shared<FileLock>(queue_.files().sessionHold(session.key));
  }
  session_ = std::make_shared<const QueuedSession>(std::move(session));
}

void UploadBatchEventProcessor::setContext(const Session& session) {
  follow(session.identifier);
  QueuedSession updated = *session_;
  updated.header.sessionData = session.sessionData;
  queue_.update(std::make_shared<const QueuedSession>(updated));

  // The update's copy keeps the hold until the context is on disk.
  updated.hold.reset();
  session_ = std::make_shared<const QueuedSession>(std::move(updated));
}

}  // namespace lumetric::tallykit
