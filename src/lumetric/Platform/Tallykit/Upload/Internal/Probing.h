#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "lumetric/Platform/Tallykit/Upload/Internal/EventStore.h"

namespace lumetric::tallykit {

/// Tells a collector that refuses some events from one that refuses all, by offering it single
/// events until it accepts one. No event is offered before the earlier ones of its session have
/// been refused.
///
/// A search has a limited number of tries. It begins at the head of the queue, which is enough for
/// a few bad events. Then it goes round the sessions, from where the last search had to give up.
class Probing {
 public:
  /// Sends a batch of one event, and says whether it was accepted.
  using Offer = std::function<bool(const EventStore::StoredSegment&, const EventStore::Batch&)>;

  /// How far a session's events have been refused.
  struct Progress {
    std::size_t refusals = 0;
    std::int64_t lastID = 0;
  };

  bool findsAcceptance(EventStore& store, const EventStore::Backlog& backlog, const Offer& offer);

 private:
  std::map<SegmentKey, Progress> remembered_;  // By each session's first segment.
};

}  // namespace lumetric::tallykit
