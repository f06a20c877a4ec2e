/*
 * Sorts events into segments, with one current segment for each session identifier, and feeds them
 * to the endpoint's queue. A segment may be opened by an event before its session's context is
 * known; the first update then fills it in, while a later update with different data starts a new
 * segment, so that earlier events keep the context they were filed under.
 */
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventProcessor.h"

#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/BatchFormat.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"

namespace lumetric::tallykit {

UploadBatchEventProcessor::UploadBatchEventProcessor(
    Client client,
    const std::shared_ptr<const TKEndpointType>& endpoint,
    ContentType /*contentType*/,
    const UploadBatchEventConfig& config)
    : client_(std::move(client)), queue_(UploadQueue::of(endpoint)) {
  queue_.store().setCapacity(config.maxQueueBytes);
  prepareForExit();
}

void UploadBatchEventProcessor::process(const ProcessEvent& event) {
  std::shared_ptr<Segment>& segment = segments_[event.sessionID];
  if (!segment) {
    segment = makeSegment(event.sessionID);
    if (event.sessionID.empty()) {
      segment->context.set("{}");
    } else {
      // Balanced by `contextDidArrive` when the first update finds this segment still without a
      // context.
      queue_.awaitContext();
    }
  }
  queue_.add(segment, batchEntry(event));
}

void UploadBatchEventProcessor::didStartSession(const Session& /*session*/) {
  segments_.erase("");
}

void UploadBatchEventProcessor::didUpdateSession(const Session& session) {
  std::shared_ptr<Segment>& segment = segments_[session.identifier];
  if (segment && !segment->context.get()) {
    segment->context.set(session.sessionData);
    queue_.contextDidArrive();
  } else if (!segment || segment->context.get() != session.sessionData) {
    segment = makeSegment(session.identifier);
    segment->context.set(session.sessionData);
  }
}

void UploadBatchEventProcessor::didEndSession(const Session& session, Date /*endDate*/) {
  // Updating comes first: it gives a segment that still waits its context, before the entry is
  // erased and the queue is committed.
  didUpdateSession(session);
  segments_.erase(session.identifier);
  queue_.commit();
}

std::shared_ptr<Segment> UploadBatchEventProcessor::makeSegment(
    const std::string& sessionID) const {
  const auto key = static_cast<SegmentKey>(randomBetween(0, 0x1p62));
  return std::make_shared<Segment>(key, client_.bundleID(), sessionID);
}

}  // namespace lumetric::tallykit
