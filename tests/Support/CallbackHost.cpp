/*
 * Plays sessions one after the other while the delegate and a processor call back into the library
 * from their own callbacks. `play` arms some callbacks for a step; a call that arrives goes
 * through `hear` to `respond`, which reports if it is both chosen and armed, and then fulfils the
 * promises waiting for it. Ends take other paths, through `end` and `hearEnd`. Callbacks need the
 * mutex themselves, so it is not held during calls into the library.
 */
#include "Support/CallbackHost.h"

#include <thread>

#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/Platform/Tallykit/EventProcessor.h"

namespace lumetric::test {
namespace {

/// A wait in a callback must be answered at once; a shorter limit only keeps its failure short.
constexpr Seconds endTimeout(3);

// A processor that reports in didEndSession adds one session to these, so `opened` can reach 4
// after one `play`.
constexpr int sessionsOfTheHost = 3;

}  // namespace

/// Tells the host of each end that the processors hear.
class CallbackHost::EndListener final : public tallykit::EventProcessorType {
 public:
  explicit EndListener(CallbackHost& host) : host_(&host) {}

  void process(const tallykit::ProcessEvent& /*event*/) override {}

  void didEndSession(const tallykit::Session& /*session*/, Date /*endDate*/) override {
    if (CallbackHost* const host = host_.load()) {
      host->hearEnd();
    }
  }

  void leave() { host_ = nullptr; }

 private:
  std::atomic<CallbackHost*> host_;
};

CallbackHost::CallbackHost() : listener_(std::make_shared<EndListener>(*this)) {
  Log::setLevel(LogLevel::default_);
  host->processors.push_back(listener_);
  host->onCall = [this](std::string_view call) { hear(call); };
  launch();
  tracker()->timeAppSessionEndEvent();  // From now on each session ends with one.
}

// The base destructor still ends the session, when the members of this class are already gone.
// Both ways back into them are therefore cut first.
CallbackHost::~CallbackHost() {
  listener_->leave();
  host->onCall = nullptr;
}

void CallbackHost::play(const CallbackBehaviour& behaviour) {
  behaviour_ = behaviour;
  for (int round = 0; round < sessionsOfTheHost; ++round) {
    step("taking the first assertion", {"willStart", "didStart", "setUserID"}, [this] {
      // Counted before the assertion is taken, so that reports made in willStart and didStart
      // already carry the new session's number.
      locked([&] { ++opened; });
      session = controller->newSessionAssertion();
      const auto fetched = std::make_shared<std::promise<void>>();
      controller->performAfterPrivateDataFetched([fetched] { fetched->set_value(); });
      fetched->get_future().wait();
    });
    report("host");

    step("resetting the identifiers", {"setUserID", "resetCompletion"}, [this] {
      std::future<void> completed = heard("resetCompletion");
      controller->resetPrivateData([this] { hear("resetCompletion"); });
      completed.wait();
    });
    step("resetting them in another process", {"resetSession"}, [this, round] {
      std::future<void> asked = heard("resetSession");
      store_->changeElsewhere(identity("other" + std::to_string(round)));
      asked.wait();
    });

    // Nothing is armed here, yet willEnd and didEndSession can report, since they don't consult
    // `armed_`.
    step("releasing the last assertion", {}, [this] { session.reset(); });
    step("waiting for the end", {}, [this] {
      EXPECT_TRUE(controller->waitForSessionEnd(patience));
      // Takes the links out under the lock but waits outside it, so that callbacks can go on
      // taking the mutex.
      for (std::future<void>& link : locked([&] { return std::exchange(links_, {}); })) {
        link.wait();
      }
    });
  }
}

void CallbackHost::step(const std::string& what,
                        std::set<std::string, std::less<>> armed,
                        const std::function<void()>& call) {
  locked([&] { armed_ = std::move(armed); });
  watchdog(what, call);
  locked([&] { armed_.clear(); });
}

void CallbackHost::hear(std::string_view call) {
  order.told(call, [&] { respond(call); });
}

void CallbackHost::respond(std::string_view call) {
  // Returns before the promises are fulfilled, so a future from `heard("willEnd")` would not
  // become ready.
  if (call == "willEnd") {
    end();
    return;
  }
  if (call == "didStart") {
    watchdog("submitting the start in didStart",
             [this] { tracker()->submitAppSessionStartEvent(); });
  } else if (call == "didEnd") {
    std::this_thread::sleep_for(behaviour_.didEndTakes);  // Also the host's behaviour.
  }
  // A chosen setUserID that arrives while the reset in another process is played doesn't report,
  // because that step arms only "resetSession".
  const bool reports =
      behaviour_.reportingCalls.contains(call) && locked([&] { return armed_.contains(call); });
  if (reports) {
    reportUnderShortAssertion(std::string(call));
  }
  // Comes last, so that a step waiting for this call goes on, and disarms the callbacks, only
  // after the report has been made.
  locked([&] {
    const auto [first, last] = awaited_.equal_range(call);
    for (auto waiting = first; waiting != last; ++waiting) {
      waiting->second.set_value();
    }
    awaited_.erase(first, last);
  });
}

/// Every end is armed, on whichever thread the delegate hears of it.
void CallbackHost::end() {
  if (behaviour_.reportingCalls.contains("willEnd")) {
    reportUnderShortAssertion("willEnd");
  }
  if (behaviour_.followsLinkDuringEnd) {
    followLink();
  }
  // The delegate takes its time; this is the host's behaviour, not the test waiting.
  std::this_thread::sleep_for(behaviour_.willEndTakes);
  if (behaviour_.waitsForLink) {
    for (std::future<void>& link : locked([&] { return std::exchange(links_, {}); })) {
      watchdog("willEnd waiting for the link's thread", [&] { link.wait(); });
    }
  }
}

/// The link belongs to the session after the one that is ending.
void CallbackHost::followLink() {
  // While session 1 ends, `opened` is 1, so the address ends in 1 and is expected on the first
  // event of session 2.
  const std::string address = locked([&] {
    const std::string address = "https://books.example/" + std::to_string(opened);
    referrals.emplace(opened + 1, address);
    return address;
  });
  std::future<void> followed = std::async(std::launch::async, [this, address] {
    watchdog("setReferral during an end",
             [&] { controller->setReferral(URL::parse(address + "?ct=spring"), "mail"); });
  });
  // Keeping the future is what lets willEnd go on: the destructor of one from `std::async` blocks
  // until its thread has finished.
  locked([&] { links_.push_back(std::move(followed)); });
}

void CallbackHost::hearEnd() {
  const bool hasEnded = watchdog("waitForSessionEnd in a processor's didEndSession",
                                 [this] { return controller->waitForSessionEnd(endTimeout); });
  // Checks and sets the flag under one lock, so that two ends heard at once can't both start a
  // session.
  const bool reports = locked([&] {
    endAnswers.push_back(hasEnded);
    if (!behaviour_.reportingCalls.contains("didEndSession") || hasProcessorReported_) {
      return false;
    }
    hasProcessorReported_ = true;
    ++opened;  // The processor's assertion starts a session of its own.
    return true;
  });
  if (reports) {
    reportUnderShortAssertion("didEndSession");
  }
}

void CallbackHost::reportUnderShortAssertion(const std::string& call) {
  auto assertion = watchdog("newSessionAssertion in " + call,
                            [this] { return controller->newSessionAssertion(); });
  report(call);
  watchdog("releasing the assertion of " + call, [&] { assertion.reset(); });
}

void CallbackHost::report(const std::string& call) {
  const auto number = locked([&] {
    // Recorded before the event is emitted, under the number that the event carries: with two
    // reports so far, the next is number 2.
    const auto number = static_cast<std::int32_t>(reports.size());
    reports.emplace(number, Report{opened, call});
    return number;
  });
  watchdog("reporting in " + call,
           [&] { EventReporter::shared().emitReportAnIssueEvent(tracker(), "b1", number); });
}

// Call it before whatever causes `call`, as `respond` fulfils only the promises registered by
// then. A later one would wait for the next such call.
std::future<void> CallbackHost::heard(std::string call) {
  std::promise<void> promise;
  std::future<void> future = promise.get_future();
  locked([&] { awaited_.emplace(std::move(call), std::move(promise)); });
  return future;
}

}  // namespace lumetric::test
