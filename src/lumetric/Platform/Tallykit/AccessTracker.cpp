/*
 * Turns a submission made inside a transaction into an event and hands it to the pipeline. Records
 * and timings set here stay in this object, and the tracker's own state is consulted beside them.
 * A submission finds its timing, needs a running session, is built as JSON and validated, and only
 * then reaches the processors.
 */
#include "lumetric/Platform/Tallykit/AccessTracker.h"

#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Internal/EventBuilder.h"
#include "lumetric/Platform/Tallykit/Internal/Pipeline.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"
#include "lumetric/Platform/Tallykit/Internal/TrackerState.h"

namespace lumetric::tallykit {
namespace {

// A raw event's name is withheld from the log, but the reason is logged as it is, so callers must
// keep raw names and keys out of it.
EventSubmitResult failure(const EventDescription& event, std::string reason) {
  tallykitLog.error(
      "Could not make %s: %s", Public{event.isRaw ? Log::withheld : event.name}, Public{reason});
  return {EventSubmitResult::Status::failed, std::nullopt, std::move(reason)};
}

}  // namespace

void AccessTracker::push(AnyRecord data, DataEventTraits traits, SourceLocation location) {
  records_.push(std::move(data), traits, location);
}

void AccessTracker::explicitTime(AnyEventType event, Date startTime) {
  timings_.set({std::move(event), startTime});
}

void AccessTracker::submit(const AnyEventType& event,
                           bool onlyIfTimed,
                           const SubmitCompletion& completion) {
  const EventSubmitResult result = makeAndProcess(*event, onlyIfTimed);
  if (completion) {
    shielded("a submission's completion", [&] { completion(result); });
  }
}

EventSubmitResult AccessTracker::makeAndProcess(const EventDescription& event, bool onlyIfTimed) {
  std::optional<Date> startTime = timings_.take(event.name);
  // The tracker's timing is taken only when the transaction has none, so one set here leaves the
  // tracker's in place.
  if (!startTime) {
    startTime = tracker_.timings.take(event.name);
  }
  if (!startTime && onlyIfTimed) {
    // Returned directly rather than through `failure`, so nothing is logged.
    return {EventSubmitResult::Status::failed, std::nullopt, "it was not timed"};
  }

  Pipeline& pipeline = *tracker_.pipeline;
  if (!pipeline.acceptsEvents()) {
    return failure(event, "no session is running");
  }

  EventBuilder builder(event, records_, tracker_, pipeline.stamp(now_, startTime));
  ProcessEvent made{std::string(event.name), {}, pipeline.sessionID(), {}, event.isRaw};
  try {
    made.json = builder.build(pipeline.writer());
  } catch (const CodingError& error) {
    // They were meant for this event, and one of them may be what it has failed of.
    builder.removeOnlyOnceRecords();
    // For a raw event the reason is `detail()` instead of the full message, as `failure` logs it
    // publicly.
    return failure(event, event.isRaw ? error.detail() : error.what());
  }
  if (!pipeline.validates(made)) {
    return failure(event, "it did not pass privacy validation");
  }

  builder.removeOnlyOnceRecords();
  pipeline.process(made);
  // `made` is moved into the result only after the processors have had it.
  return {EventSubmitResult::Status::success, std::move(made), {}};
}

}  // namespace lumetric::tallykit
