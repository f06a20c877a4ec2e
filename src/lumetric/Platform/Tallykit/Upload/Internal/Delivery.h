#pragma once

#include <optional>
#include <span>
#include <string>

#include "lumetric/Platform/Tallykit/Upload/Internal/Probing.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/UploadTurn.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"
#include "lumetric/Platform/Tallykit/Upload/UploadClient.h"

namespace lumetric::tallykit {

/// Why events had to stay in the queue.
struct Setback {
  enum class Cause { collector, storage, anotherProcess };

  Cause cause;
  std::string reason;  ///< Fit for the log.
  Seconds retryAfter{};
};

/// The collector, as one flush knows it.
struct Destination {
  UploadClient& client;
  const UploadBatchEventConfig& config;
  URL url;
  std::string endpointName;

  /// Until it has, a refusal may be its own fault, and costs no event.
  bool hasAccepted = false;
};

/// One pass over a queue, which sends what it held at the start: session by session, oldest first.
class Delivery {
 public:
  Delivery(UploadQueue& queue, Probing& probing, Destination& destination)
      : queue_(queue), store_(queue.store()), probing_(probing), destination_(destination) {}

  /// Stops at the first setback, so that no event overtakes an earlier one of its session.
  [[nodiscard]] std::optional<Setback> run();

 private:
  using StoredSegment = EventStore::StoredSegment;

  enum class Outcome {
    done,             ///< The events were accepted, or dropped for their own fault.
    refusedUnproven,  ///< They stay, since the collector has accepted nothing yet.
  };

  std::optional<Setback> takeTurn();

  // These throw the `Setback` that they meet.
  void findAcceptance(const EventStore::Backlog& backlog);
  Outcome sendAll(const EventStore::Backlog& backlog);
  Outcome sendSegment(const StoredSegment& segment);
  Outcome sendEvents(const StoredSegment& segment,
                     const BatchHeader& header,
                     std::span<const StoredEvent> events);

  /// Returns the status of an acceptance or a refusal, and throws any other outcome.
  int post(const BatchHeader& header, std::span<const StoredEvent> events);

  UploadQueue& queue_;
  EventStore& store_;
  Probing& probing_;
  Destination& destination_;
  const UploadTurn* turn_ = nullptr;  // While it sends.
  int lastRefusal_ = 0;
  coding::JSONWriter writer_;  // Reused, so that its buffer grows only once.
};

}  // namespace lumetric::tallykit
