#pragma once

#include <optional>
#include <span>
#include <string>

#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"
#include "lumetric/Platform/Tallykit/Upload/UploadClient.h"

namespace lumetric::tallykit {

/// Why events had to stay in the queue.
struct Setback {
  std::string reason;  ///< Fit for the log.
  Seconds retryAfter{};
};

/// One pass over a queue, which sends what it held at the start: session by session, oldest first.
struct Delivery {
  UploadQueue& queue;
  UploadClient& client;
  const UploadBatchEventConfig& config;
  URL url;
  std::string endpointName;

  /// Stops at the first setback, so that no event overtakes an earlier one of its session.
  [[nodiscard]] std::optional<Setback> run() const;

 private:
  [[nodiscard]] std::optional<Setback> sendBacklog() const;
  [[nodiscard]] std::optional<Setback> sendSession(SessionKey key, std::int64_t lastID) const;
  [[nodiscard]] std::optional<Setback> send(const EventStore::Batch& batch,
                                            std::span<const StoredEvent> events) const;
};

}  // namespace lumetric::tallykit
