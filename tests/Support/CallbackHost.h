#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Support/ControllerFixture.h"
#include "Support/SessionOrder.h"
#include "Support/SlowStore.h"
#include "Support/Watchdog.h"

namespace lumetric::test {

/// What the delegate and the processor of a `CallbackHost` do in their callbacks.
struct CallbackBehaviour {
  /// Those of "willStart", "didStart", "setUserID", "resetSession", "resetCompletion", "willEnd"
  /// and the processor's "didEndSession" that report. The last only at the first end, or each
  /// end would start another session.
  std::set<std::string, std::less<>> reportingCalls{};
  std::chrono::milliseconds willEndTakes{0};
  std::chrono::milliseconds didEndTakes{0};
  bool followsLinkDuringEnd = false;  ///< willEnd hands `setReferral` to another thread.
  bool waitsForLink = false;          ///< And waits for that.
};

/// A host whose delegate and processor report in their callbacks, each under a short assertion of
/// its own, while it runs three sessions one after the other. Like a real host, it submits an
/// `AppSessionStartEvent` in every didStart. Each session has one report of the
/// host's, a reset and a reset in another process, and the host waits for its end before the next.
/// Its events give their number as the `supplementalContentCount` of one and the same content, and
/// every call that could hang goes through the watchdog.
class CallbackHost : public ControllerFixture {
 protected:
  struct Report {
    int session = 0;   ///< Counted from 1, in the order in which they started.
    std::string call;  ///< The callback in which it was reported, or "host".
  };

  CallbackHost();
  ~CallbackHost() override;

  /// Every session has ended when it returns.
  void play(const CallbackBehaviour& behaviour);

  /// The number of sessions that the host and its processor have started.
  int opened = 0;
  std::map<std::size_t, Report> reports;
  std::map<int, std::string> referrals;  ///< By session: the address to ride on its first event.
  std::vector<bool> endAnswers;          ///< What `waitForSessionEnd` answered in didEndSession.
  SessionOrder order;                    ///< How the delegate heard of each session.
  Watchdog watchdog;

 private:
  class EndListener;

  /// Runs `call`, through the watchdog, with the delegate's `armed` callbacks reporting.
  void step(const std::string& what,
            std::set<std::string, std::less<>> armed,
            const std::function<void()>& call);
  void hear(std::string_view call);
  void respond(std::string_view call);
  void end();
  void hearEnd();
  void followLink();

  void reportUnderShortAssertion(const std::string& call);
  void report(const std::string& call);

  /// A future that is ready when `hear` has been told of `call`.
  std::future<void> heard(std::string call);

  template <class Access>
  auto locked(Access access) {
    const std::lock_guard lock(mutex_);
    return access();
  }

  CallbackBehaviour behaviour_;
  ScopedService<shelfbase::SHBUserDataManager, SlowStore> store_;
  std::shared_ptr<EndListener> listener_;

  std::mutex mutex_;  // Guards the public members above the watchdog, and everything below.
  std::set<std::string, std::less<>> armed_;
  std::multimap<std::string, std::promise<void>, std::less<>> awaited_;
  std::vector<std::future<void>> links_;
  bool hasProcessorReported_ = false;
};

}  // namespace lumetric::test
