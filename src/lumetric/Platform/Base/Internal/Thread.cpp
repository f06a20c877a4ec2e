#include "lumetric/Platform/Base/Internal/Thread.h"

#include <pthread.h>

#include <csignal>
#include <string>
#include <system_error>
#include <thread>

#include "lumetric/Platform/Base/Log.h"

namespace lumetric {
namespace {

constexpr std::size_t longestThreadName = 15;

thread_local bool startedHere = false;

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

}  // namespace

bool startThread(std::string_view name, Task body) {
  auto run = [shortName = std::string(name.substr(0, longestThreadName)), body = std::move(body)] {
    startedHere = true;
    pthread_setname_np(pthread_self(), shortName.c_str());
    body();
  };
  try {
    const BlockedSignals blocked;
    std::thread(std::move(run)).detach();
    return true;
  } catch (const std::system_error& error) {
    platformLog.error("Could not start a thread for %s: %s", Public{name}, Public{error.what()});
    return false;
  }
}

bool isLibraryThread() {
  return startedHere;
}

}  // namespace lumetric
