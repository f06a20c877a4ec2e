/*
 * Sends the stored backlog to the collector in batches and removes from the store what was
 * accepted. `run` takes one turn, and a second if the store needed room and the first met no
 * setback. Within a turn, control goes down from `sendAll` through segments and batches to `post`,
 * which throws a `Setback` that `takeTurn` catches and returns. Refusals take another path: before
 * the first acceptance they lead to probing, and after it to splitting the batch.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/Delivery.h"

#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

using enum Setback::Cause;

bool isAcceptance(int status) {
  return status / 100 == 2;
}

/// Whether the collector objects to the batch itself, so that repeating it cannot help.
bool isRefusal(int status) {
  // Any other failure, such as 503 or a status of 0, makes `post` throw and leaves the events
  // stored.
  return status == 400 || status == 413 || status == 422;
}

std::string outcomeOf(const UploadResponse& response) {
  return response.status == 0 ? response.failure : "HTTP " + std::to_string(response.status);
}

}  // namespace

std::optional<Setback> Delivery::run() {
  const QueueDatabase::Lease lease = store_.lease();
  std::optional<Setback> setback;
  try {
    setback = takeTurn();
    if (store_.needsRoom()) {
      store_.makeRoom();
      // What has waited in memory for that goes out in the same flush.
      queue_.commit();
      setback = setback ? setback : takeTurn();
    }
  } catch (const StorageError& error) {
    // A setback from the first turn is kept, even if making room fails afterwards.
    setback = setback.value_or(
        Setback{storage, std::string("the upload queue cannot be used: ") + error.what()});
  }
  return setback;
}

std::optional<Setback> Delivery::takeTurn() {
  const EventStore::Backlog backlog = store_.backlog();
  // Asked before the turn is taken, so an empty queue never competes with another process.
  if (backlog.empty()) {
    return std::nullopt;
  }
  const std::optional<UploadTurn> turn = UploadTurn::take(queue_.files().uploadTurn());
  if (!turn) {
    return Setback{anotherProcess, "another process is uploading"};
  }
  turn_ = &*turn;

  try {
    if (sendAll(backlog) == Outcome::refusedUnproven) {
      findAcceptance(backlog);
      // The same backlog can be walked again from its start, because the store does not return
      // removed events. Once `hasAccepted` is set, `sendEvents` no longer gives `refusedUnproven`.
      sendAll(backlog);
    }
    return std::nullopt;
  } catch (const Setback& setback) {
    return setback;
  }
}

void Delivery::findAcceptance(const EventStore::Backlog& backlog) {
  const auto offer = [this](const StoredSegment& segment, const EventStore::Batch& batch) {
    return sendEvents(segment, batch.header, batch.events) == Outcome::done;
  };
  if (!probing_.findsAcceptance(store_, backlog, offer)) {
    throw Setback{collector, "all is refused with HTTP " + std::to_string(lastRefusal_)};
  }
}

Delivery::Outcome Delivery::sendAll(const EventStore::Backlog& backlog) {
  for (const EventStore::StoredSession& session : backlog) {
    for (const StoredSegment& segment : session) {
      if (sendSegment(segment) == Outcome::refusedUnproven) {
        return Outcome::refusedUnproven;
      }
    }
  }
  return Outcome::done;
}

Delivery::Outcome Delivery::sendSegment(const StoredSegment& segment) {
  const std::size_t limit = destination_.config.maxEventsPerSessionBatch;
  // The last ID of a batch is where the next one starts. With a limit of 2 and the IDs 3, 4 and 9,
  // the reads after 0 and 4 give {3, 4} and {9}, and the read after 9 is empty and ends the loop.
  for (std::int64_t afterID = 0;;) {
    const EventStore::Batch batch = store_.read(segment, afterID, limit);
    if (batch.events.empty()) {
      return Outcome::done;
    }
    if (sendEvents(segment, batch.header, batch.events) == Outcome::refusedUnproven) {
      return Outcome::refusedUnproven;
    }
    afterID = batch.events.back().id;
  }
}

Delivery::Outcome Delivery::sendEvents(const StoredSegment& segment,
                                       const BatchHeader& header,
                                       std::span<const StoredEvent> events) {
  const int status = post(header, events);
  if (isAcceptance(status)) {
    destination_.hasAccepted = true;
    store_.remove(segment, events);
  } else if (!destination_.hasAccepted) {
    lastRefusal_ = status;
    return Outcome::refusedUnproven;
  } else if (events.size() > 1) {
    // Halving closes in on the events at fault and keeps the order. If one of 8 events is refused
    // wherever it appears, this takes 7 posts: one of 8, two of 4, two of 2 and two of 1. The
    // results can be ignored, since after an acceptance they are `done`.
    sendEvents(segment, header, events.first(events.size() / 2));
    sendEvents(segment, header, events.subspan(events.size() / 2));
  } else {
    tallykitLog.error("Dropped an event of %d bytes: the collector refused it with HTTP %d",
                      events.front().entry.size(),
                      status);
    store_.remove(segment, events);
  }
  return Outcome::done;
}

int Delivery::post(const BatchHeader& header, std::span<const StoredEvent> events) {
  // Renewed before each post, so a process that has lost its turn stops between two batches.
  if (!turn_->renew()) {
    throw Setback{anotherProcess, "another process has taken over"};
  }
  const std::string_view body = batchBody(header, destination_.endpointName, events, writer_);
  const UploadResponse response =
      destination_.client.post(destination_.url, body, destination_.config.requestTimeout);
  if (destination_.config.debuggingEnabled) {
    tallykitLog.log("Batch of %d events, %d bytes: %s",
                    events.size(),
                    body.size(),
                    Public{outcomeOf(response)});
  }
  if (!isAcceptance(response.status) && !isRefusal(response.status)) {
    // Thrown before `sendEvents` can reach `remove`, so the batch stays for a later flush.
    throw Setback{collector, outcomeOf(response), response.retryAfter};
  }
  return response.status;
}

}  // namespace lumetric::tallykit
