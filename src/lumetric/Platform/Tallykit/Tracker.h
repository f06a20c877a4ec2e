#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lumetric/Platform/Base/Function.h"
#include "lumetric/Platform/Tallykit/AccessQueue.h"
#include "lumetric/Platform/Tallykit/AccessTracker.h"

namespace lumetric::tallykit {

class BridgedTracker;

enum class SessionChange : std::int64_t {
  didStart,
  willEnd,  ///< What the observer submits still belongs to the session.
};

/// Holds the records and timings from which events are made, and submits those events.
///
/// A `Tracker` is a handle: its copies are the same tracker. Any thread may call it. A call reads
/// the time, hands its values to the access queue and returns.
///
/// An event's property is filled by record type: from the transaction's latest push, else from the
/// tracker's latest standing push, else from the nearest ancestor's.
class Tracker {
 public:
  explicit Tracker(std::shared_ptr<TrackerState> state) : state_(std::move(state)) {}

  /// The record stands until it is popped. Pushes of one type stack. An `onlyOnce` push that is to
  /// be repeated elsewhere goes with one flag each time, and is not repeated once it has been
  /// taken.
  void push(AnyRecord data,
            DataEventTraits traits = {},
            SourceLocation location = SourceLocation::current(),
            TakenFlag isTaken = {}) const;

  /// Removes this tracker's latest push of the type, if there is one.
  void pop(std::string_view recordType) const;

  /// Starts the event's timing now. With `submitAndRestartWithSession` the event is submitted when
  /// the session ends, and timed again when the next one starts.
  void time(AnyEventType event, bool submitAndRestartWithSession) const;
  void explicitTime(AnyEventType event, Date startTime) const;

  /// Makes the event, hands it to the processors and clears its timing.
  void submit(AnyEventType event, bool onlyIfTimed = false, SubmitCompletion completion = {}) const;

  /// The same, as if at `submitTime`.
  void explicitSubmit(AnyEventType event, Date submitTime) const;

  /// Runs `block` once on the access queue. What it pushes or times ends with it.
  void transaction(Function<AccessTracker&> block) const;

  /// `block` is called, as a transaction, for as long as this tracker lives.
  void onSessionChange(std::function<void(AccessTracker&, SessionChange)> block) const;

  /// A new child, which sees this tracker's standing records and keeps it alive.
  [[nodiscard]] Tracker chain(std::string name) const;

  /// Absent for a session manager's root tracker.
  [[nodiscard]] std::optional<Tracker> parentTracker() const;

  /// Empty for a root tracker.
  [[nodiscard]] const std::string& name() const;

  /// The names from below the root down to this tracker.
  [[nodiscard]] std::vector<std::string> path() const;

  /// This tracker, for events and records that are given by name.
  [[nodiscard]] BridgedTracker bridgedTracker() const;

  [[nodiscard]] AccessQueue& accessQueue() const;

 private:
  std::shared_ptr<TrackerState> state_;
};

}  // namespace lumetric::tallykit
