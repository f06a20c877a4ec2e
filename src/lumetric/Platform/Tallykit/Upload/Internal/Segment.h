#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "lumetric/Platform/Base/Guarded.h"

namespace lumetric::tallykit {

/// Tells a segment from all others in a queue, whichever process made them.
using SegmentKey = std::int64_t;

/// What a run of events has in common: their session, or the stretch between two, and one context.
struct Segment {
  Segment(SegmentKey theKey, std::string theBundleID, std::string theSessionID)
      : key(theKey), bundleID(std::move(theBundleID)), sessionID(std::move(theSessionID)) {}

  const SegmentKey key;
  const std::string bundleID;
  const std::string sessionID;

  /// A JSON object. A session's first segment may begin without; once there, it never changes.
  Guarded<std::optional<std::string>> context;
};

/// An event on its way to the disk.
struct QueuedEvent {
  std::shared_ptr<const Segment> segment;
  std::string entry;    ///< From `batchEntry`.
  std::size_t bytes{};  ///< The memory that its waiting takes.
};

}  // namespace lumetric::tallykit
