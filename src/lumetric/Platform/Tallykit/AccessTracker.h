#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/SourceLocation.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"
#include "lumetric/Platform/Tallykit/EventDescription.h"
#include "lumetric/Platform/Tallykit/EventProcessor.h"
#include "lumetric/Platform/Tallykit/RecordStack.h"
#include "lumetric/Platform/Tallykit/Timings.h"

namespace lumetric::tallykit {

struct TrackerState;

/// A tracker during one transaction, on the access queue. Every call takes effect at once, and
/// whatever is pushed or timed here ends with the transaction.
class AccessTracker {
 public:
  /// `now` is the time of the events that the transaction submits.
  AccessTracker(TrackerState& tracker, Date now) : tracker_(tracker), now_(now) {}

  AccessTracker(const AccessTracker&) = delete;
  AccessTracker& operator=(const AccessTracker&) = delete;

  /// The record hides a standing one of its type, and leaves it standing.
  void push(AnyRecord data,
            DataEventTraits traits = {},
            SourceLocation location = SourceLocation::current());

  void explicitTime(AnyEventType event, Date startTime);

  /// Makes the event, hands it to the processors and clears its timing. If a required record is
  /// missing, a value cannot be encoded or it is above 4 MiB, this event alone fails, and that is
  /// logged.
  void submit(const AnyEventType& event,
              bool onlyIfTimed = false,
              const SubmitCompletion& completion = {});

  template <EventType Event>
  void explicitTime(Date startTime) {
    explicitTime(describe<Event>(), startTime);
  }

  template <EventType Event>
  void submit(bool onlyIfTimed = false, const SubmitCompletion& completion = {}) {
    submit(describe<Event>(), onlyIfTimed, completion);
  }

 private:
  EventSubmitResult makeAndProcess(const EventDescription& event, bool onlyIfTimed);

  TrackerState& tracker_;
  const Date now_;
  RecordStack records_;
  Timings timings_;
};

}  // namespace lumetric::tallykit
