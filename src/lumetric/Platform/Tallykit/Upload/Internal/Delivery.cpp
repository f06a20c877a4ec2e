#include "lumetric/Platform/Tallykit/Upload/Internal/Delivery.h"

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

/// How long a flush waits for another process to finish its own.
constexpr std::chrono::seconds turnPatience(5);

bool isAccepted(const UploadResponse& response) {
  return response.status / 100 == 2;
}

/// Whether the collector objects to the batch itself, so that repeating it cannot help.
bool isRefused(const UploadResponse& response) {
  return response.status == 400 || response.status == 413 || response.status == 422;
}

std::string outcomeOf(const UploadResponse& response) {
  return response.status == 0 ? response.failure : "HTTP " + std::to_string(response.status);
}

}  // namespace

std::optional<Setback> Delivery::run() const {
  try {
    return sendBacklog();
  } catch (const StorageError& error) {
    return Setback{std::string("the upload queue cannot be used: ") + error.what()};
  }
}

std::optional<Setback> Delivery::sendBacklog() const {
  const EventStore::Backlog backlog = queue.store().backlog();
  if (backlog.sessions.empty()) {
    return std::nullopt;
  }
  FileLock turn = queue.files().uploadLock();
  if (!turn.tryLock(turnPatience)) {
    return Setback{turn.error() ? turn.error().message() : "another process is uploading"};
  }
  for (const SessionKey key : backlog.sessions) {
    // Asked before reading: once the hold is gone, the context is there to be read.
    if (queue.files().sessionHold(key).isTaken()) {
      continue;
    }
    if (auto setback = sendSession(key, backlog.lastID)) {
      return setback;
    }
  }
  return std::nullopt;
}

std::optional<Setback> Delivery::sendSession(SessionKey key, std::int64_t lastID) const {
  for (;;) {
    const auto batch = queue.store().read(key, lastID, config.maxEventsPerSessionBatch);
    if (batch.events.empty()) {
      return std::nullopt;
    }
    if (auto setback = send(batch, batch.events)) {
      return setback;
    }
  }
}

std::optional<Setback> Delivery::send(const EventStore::Batch& batch,
                                      std::span<const StoredEvent> events) const {
  const std::string body = batchBody(batch.header, endpointName, events);
  const UploadResponse response = client.post(url, body, config.requestTimeout);
  if (config.debuggingEnabled) {
    tallykitLog.log("Batch of %d events, %d bytes: %s",
                    events.size(),
                    body.size(),
                    Public{outcomeOf(response)});
  }

  if (isRefused(response) && events.size() > 1) {
    const std::size_t half = events.size() / 2;
    const auto setback = send(batch, events.first(half));
    return setback ? setback : send(batch, events.subspan(half));
  }
  if (isRefused(response)) {
    tallykitLog.error("Dropped an event of %d bytes: the collector refused it with HTTP %d",
                      events.front().entry.size(),
                      response.status);
  } else if (!isAccepted(response)) {
    return Setback{outcomeOf(response), response.retryAfter};
  }
  queue.store().remove(batch, events.back().id);
  return std::nullopt;
}

}  // namespace lumetric::tallykit
