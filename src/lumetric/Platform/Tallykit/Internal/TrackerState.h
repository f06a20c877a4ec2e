/*
 * Holds a tracker's records, timings and observers, and links it to its pipeline and its parent.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/Tracker.h"

namespace lumetric::tallykit {

class Pipeline;

/// What the handles of one `Tracker` share.
struct TrackerState {
  TrackerState(std::shared_ptr<Pipeline> thePipeline,
               std::shared_ptr<TrackerState> theParent,
               std::string theName);

  void sessionDidStart(Date startDate);
  void sessionWillEnd(Date endDate);

  const std::shared_ptr<Pipeline> pipeline;
  // A child keeps its parents alive, so the search for a record can follow this chain to its end,
  // a null parent.
  const std::shared_ptr<TrackerState> parent;
  const std::string name;

  // Used only on the access queue.
  RecordStack records;
  Timings timings;
  std::vector<std::function<void(AccessTracker&, SessionChange)>> observers;
  // Set by Pipeline::followSessions, so that the tracker is listed there only once.
  bool followsSessions = false;

 private:
  void notifyObservers(SessionChange change, Date date);
};

}  // namespace lumetric::tallykit
