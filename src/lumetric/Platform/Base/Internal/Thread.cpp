#include "lumetric/Platform/Base/Internal/Thread.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Log.h"

namespace lumetric {
namespace {

constexpr std::size_t longestThreadName = 15;
constexpr std::chrono::milliseconds retryInterval(20);

thread_local bool startedHere = false;

/// Whether threads have been refused, and the library has none that could try again.
std::atomic<bool> isStranded = false;

/// A new thread inherits its creator's mask, so no signal can slip in before it sets its own.
class BlockedSignals {
 public:
  BlockedSignals() {
    sigset_t blocked;
    sigfillset(&blocked);
    // Faults stay deliverable, for the host's crash handler.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
      sigdelset(&blocked, fault);
    }
    pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
  }
  ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_{};
};

struct Start {
  std::string name;
  Task body;
};

/// A refusal leaves `start` as it was.
std::error_code launch(const std::shared_ptr<Start>& start) {
  const auto run = [start] {
    startedHere = true;
    pthread_setname_np(pthread_self(), start->name.substr(0, longestThreadName).c_str());
    std::exchange(start->body, {})();
  };
  try {
    const BlockedSignals blocked;
    std::thread(run).detach();
    return {};
  } catch (const std::system_error& error) {
    return error.code();
  }
}

/// Starts threads in the order asked, and keeps at those that are refused.
class Starter {
 public:
  static Starter& shared() {
    static Immortal<Starter> starter;
    return *starter;
  }

  std::error_code add(Start start) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::make_shared<Start>(std::move(start)));
    return launchWaiting();
  }

  void retry() {
    const std::lock_guard lock(mutex_);
    launchWaiting();
  }

 private:
  std::error_code launchWaiting() {
    std::error_code error;
    if (!hasOwnThread_) {
      error = launch(std::make_shared<Start>(Start{"Lumetric.starts", [this] { keepTrying(); }}));
      hasOwnThread_ = !error;
      isStranded = !hasOwnThread_;
    }
    while (!error && !waiting_.empty()) {
      error = launch(waiting_.front());
      if (error) {
        refused_.notify_one();
      } else {
        waiting_.pop_front();
      }
    }
    return error;
  }

  [[noreturn]] void keepTrying() {
    for (;;) {
      std::unique_lock lock(mutex_);
      refused_.wait(lock, [this] { return !waiting_.empty(); });
      lock.unlock();
      std::this_thread::sleep_for(retryInterval);
      retry();
    }
  }

  std::mutex mutex_;  // Guards everything below.
  std::condition_variable refused_;
  std::deque<std::shared_ptr<Start>> waiting_;
  bool hasOwnThread_ = false;
};

}  // namespace

void startThread(std::string_view name, Task body) {
  if (const std::error_code error = Starter::shared().add({std::string(name), std::move(body)})) {
    platformLog.error("Could not start a thread for %s: %s; its work waits until there is one",
                      Public{name},
                      Public{error.message()});
  }
}

bool awaitThreads(Seconds patience) {
  for (Seconds waited{}; isStranded; waited += retryInterval) {
    Starter::shared().retry();
    if (!isStranded || waited >= patience) {
      break;
    }
    std::this_thread::sleep_for(retryInterval);
  }
  return !isStranded;
}

bool isLibraryThread() {
  return startedHere;
}

}  // namespace lumetric
