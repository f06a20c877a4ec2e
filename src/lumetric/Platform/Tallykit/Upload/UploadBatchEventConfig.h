#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>

#include "lumetric/Platform/Base/Date.h"

namespace lumetric::tallykit {

/// The limits of the upload queue and of its batches.
struct UploadBatchEventConfig {
  /// Whether each batch's size and outcome are logged.
  bool debuggingEnabled = false;

  /// The most events in one request; 0 counts as 1.
  std::size_t maxEventsPerSessionBatch = 100;

  /// The queue's cap on disk. Beyond it the oldest events are dropped.
  std::size_t maxQueueBytes = std::size_t{50} * 1024 * 1024;

  /// How long one request may take, from connecting to the end of the answer.
  Seconds requestTimeout{30};

  static constexpr UploadBatchEventConfig default_() { return {}; }

  [[nodiscard]] constexpr UploadBatchEventConfig withDebuggingEnabled(bool enabled) const {
    UploadBatchEventConfig changed = *this;
    changed.debuggingEnabled = enabled;
    return changed;
  }

  [[nodiscard]] constexpr UploadBatchEventConfig withMaxEventsPerSessionBatch(
      std::size_t count) const {
    UploadBatchEventConfig changed = *this;
    changed.maxEventsPerSessionBatch = count;
    return changed;
  }

  bool operator==(const UploadBatchEventConfig&) const = default;
};

}  // namespace lumetric::tallykit
