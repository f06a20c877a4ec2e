#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/CrashDetector.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/HTTP.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"

namespace lumetric::tallykit {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::milliseconds exitLimit(1700);

struct ExitState {
  std::atomic<pid_t> process = 0;
  std::atomic<bool> isExiting = false;

  std::mutex mutex;  // Guards delays, and each change of isExiting.
  std::condition_variable delayEnded;
  int delays = 0;
};

ExitState& state() {
  static Immortal<ExitState> state;
  return *state;
}

void finishBeforeExit() {
  ExitState& exit = state();
  if (getpid() != exit.process) {
    return;  // A forked child has none of the threads that would be waited for.
  }
  const auto deadline = Steady::now() + exitLimit;
  std::unique_lock lock(exit.mutex);
  exit.isExiting = true;
  lock.unlock();

  saveSubmittedEvents(AccessQueue::background(), exitLimit);
  CrashDetector::shared().endRun();

  lock.lock();
  exit.delayEnded.wait_until(lock, deadline, [&] { return exit.delays == 0; });
}

}  // namespace

void saveSubmittedEvents(AccessQueue& accessQueue, std::chrono::milliseconds limit) {
  const auto deadline = Steady::now() + limit;
  // Some time is kept back, so that a stuck access queue does not cost the events that it has made.
  const bool isDrained = accessQueue.isCurrent() || accessQueue.drain(limit * 0.85);
  const bool isCommitted = UploadQueue::saveAll(deadline);
  if (!isDrained || !isCommitted) {
    tallykitLog.error("Time ran out while saving the last events; some may be lost");
  }
}

void prepareForExit() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Exit handlers run in reverse, so the TLS library must have registered its own by now.
    http::setUp();
    state().process = getpid();
    std::atexit([] { shielded("the exit handler", finishBeforeExit); });
  });
}

bool isExiting() {
  return state().isExiting;
}

ExitDelay::ExitDelay() {
  const std::lock_guard lock(state().mutex);
  isGranted_ = !state().isExiting;
  state().delays += isGranted_ ? 1 : 0;
}

ExitDelay::~ExitDelay() {
  if (isGranted_) {
    const std::lock_guard lock(state().mutex);
    --state().delays;
    state().delayEnded.notify_all();
  }
}

}  // namespace lumetric::tallykit
