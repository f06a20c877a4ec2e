#pragma once

#include <chrono>

#include "lumetric/Platform/Tallykit/AccessQueue.h"

// The library's threads are never joined, so this is all that happens when the process ends.
namespace lumetric::tallykit {

/// Waits until the events submitted so far are on disk, and out of SQLite's journal. If `limit`
/// passes first, that is logged.
void saveSubmittedEvents(AccessQueue& accessQueue, std::chrono::milliseconds limit);

/// From now on a normal exit saves the submitted events and breaks off uploads, in under two
/// seconds. It may be called any number of times.
void prepareForExit();

[[nodiscard]] bool isExiting();

/// While one that was granted lives, an exit waits briefly before it lets the TLS library clean
/// up. None is granted once the process is exiting.
class ExitDelay {
 public:
  ExitDelay();
  ~ExitDelay();
  ExitDelay(const ExitDelay&) = delete;
  ExitDelay& operator=(const ExitDelay&) = delete;

  [[nodiscard]] bool isGranted() const { return isGranted_; }

 private:
  bool isGranted_;
};

}  // namespace lumetric::tallykit
