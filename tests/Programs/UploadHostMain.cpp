// Runs an UploadHost through the steps on its command line, and returns from main:
//
//     upload-host URL allow start context submit=20 end flush

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Support/UploadHost.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Random.h"

namespace {

using namespace lumetric;

/// Tries again at once after a failure, so that a short life is spent uploading.
class HastyClock final : public Clock {
 public:
  Date now() const noexcept override { return std::chrono::system_clock::now(); }
  void schedule(Seconds /*delay*/, Task task) override { task(); }
};

void beKilledIn(long microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  timer_create(CLOCK_MONOTONIC, &event, &timer);
  const itimerspec when{{}, {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
  timer_settime(timer, 0, &when, nullptr);
}

struct NoteData {
  std::string text;
};

/// As a controller does whose secure store takes a moment.
void pushContextSoon(const tallykit::SessionManager& sessions) {
  static const Immortal<SerialQueue> queue("store");
  queue->async([sessions] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sessions.push({tallykit::SessionPush({"noteData", NoteData{"late"}})});
  });
}

/// No file may grow beyond `bytes`. Set only once the process runs, since a sanitizer's start-up
/// writes files of its own.
void leaveRoom(long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

/// The child only keeps what it has inherited, for a minute. Its number is printed.
void leaveAChild() {
  const pid_t child = fork();
  if (child == 0) {
    sleep(60);
    _exit(0);
  }
  std::cout << child << std::endl;
}

}  // namespace

int main(int count, char** arguments) {
  services::replace<Clock>(std::make_shared<HastyClock>());
  test::UploadHost host(arguments[1]);

  // It prints how far its events are known to be on disk.
  const auto runSession = [&] {
    host.startSession(makeUUID());
    host.submit(5);
    host.flushManager.flush();
    host.setContext("context");
    host.submit(15);
    host.endSession();
    std::cout << host.next << std::endl;
    host.flushManager.flush();
  };
  const std::map<std::string, std::function<void(long)>> steps = {
      {"room", leaveRoom},
      {"allow", [&](long) { host.consent.allow(); }},
      {"from", [&](long number) { host.next = number; }},
      {"start", [&](long) { host.startSession("child"); }},
      {"context", [&](long) { host.setContext("context"); }},
      {"late-context", [&](long) { pushContextSoon(host.sessions); }},
      {"submit", [&](long events) { host.submit(static_cast<int>(events)); }},
      {"sessions",
       [&](long sessions) {
         while (sessions-- > 0) {
           runSession();
         }
       }},
      {"flush", [&](long) { host.flush(); }},
      {"begin-flush", [&](long) { host.flushManager.flush(); }},
      {"terminate", [&](long) { host.app.appSessionDidTerminate(); }},
      {"say", [](long number) { std::cout << number << std::endl; }},
      {"await-input", [](long) { std::cin.get(); }},
      {"fork", [](long) { leaveAChild(); }},
      {"kill", [](long) { std::raise(SIGKILL); }},
      {"kill-in", beKilledIn},
  };

  for (const std::string& step : std::vector<std::string>(arguments + 2, arguments + count)) {
    const std::size_t equals = std::min(step.find('='), step.size());
    steps.at(step.substr(0, equals))(equals < step.size() ? std::stol(step.substr(equals + 1)) : 0);
  }
}
