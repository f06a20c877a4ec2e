/*
 * Plays a random host: `play` draws 2000 steps from a seeded generator, and the steps drive the
 * controller while they keep a model of what it should send. `next_` holds what the next report is
 * expected to carry, `reports` what was expected of those already made, and a session is open
 * while `assertions_` has an element. A step that changes the library's state must change the
 * model too, or later expectations go wrong.
 */
#include "Support/RandomHost.h"

#include <array>
#include <latch>
#include <thread>

#include "lumetric/EventReporter/EventReporter.h"

namespace lumetric::test {

RandomHost::RandomHost(bool isStoreSlow) : isStoreSlow_(isStoreSlow) {
  // Keeps uploads back until `play` gives consent, which the check for an empty request list
  // relies on.
  privacy->needed = true;
  Log::setLevel(LogLevel::default_);
  launch();
}

void RandomHost::play(unsigned seed) {
  const std::array steps = {&RandomHost::report,
                            &RandomHost::take,
                            &RandomHost::race,
                            &RandomHost::release,
                            &RandomHost::refresh,
                            &RandomHost::refer,
                            &RandomHost::reset,
                            &RandomHost::resetElsewhere,
                            &RandomHost::flush,
                            &RandomHost::catchUp};
  // Weights belong to the steps by position and add up to 79, so about 30 steps in 79 report.
  // Releasing, at 13, outweighs taking and racing, at 9, so sessions end again and again.
  std::discrete_distribution<std::size_t> pick({30, 7, 2, 13, 8, 5, 2, 3, 3, 6});

  constexpr int length = 2000;
  std::mt19937 random(seed);
  const int consentAt = std::uniform_int_distribution(0, length - 1)(random);
  for (; calls_ < length; ++calls_) {
    (this->*steps.at(pick(random)))();
    if (calls_ == consentAt) {
      EXPECT_THAT(server.requests(), testing::IsEmpty());
      tallykit::TrackingConsent::shared().allow();
    }
  }
  assertions_.clear();
  // `prepareForSession` may have left the store suspended, and the last session's end needs its
  // answers.
  store_->answers.resume();
  endSession();
}

void RandomHost::report() {
  Report known;
  if (!assertions_.empty()) {
    known = next_;
    // Read before the event is emitted. True means that the event must have the context; false
    // leaves it open, as the context may arrive in between.
    known.hadContext = *hasContext_;
    known.pseudonym = tracker()->contentUserID("b1").value_or("");
    noteEvent();
  }
  EventReporter::shared().emitReportAnIssueEvent(tracker(), "b1", reports.size());
  reports.push_back(known);
}

void RandomHost::take() {
  const bool starts = assertions_.empty();
  if (starts) {
    prepareForSession();
  }
  assertions_.push_back(controller->newSessionAssertion());
  if (starts) {
    noteSessionStart();
  }
}

/// Two threads take the first assertions of a session at the same moment, and each reports as soon
/// as it has its own. Which of them does first changes from one race to the next.
void RandomHost::race() {
  // A waiting referral would go with whichever event came first.
  if (!assertions_.empty() || !next_.referral.empty() || next_.carriesCampaign) {
    take();
    return;
  }
  prepareForSession();
  const std::size_t first = reports.size();
  // On an even call thread 0 reports first, on an odd one thread 1. Assertions are taken in any
  // order but reports go in turn, so with 5 reports so far the leader's is number 5 and the
  // other's 6.
  const std::size_t leader = static_cast<std::size_t>(calls_) % 2;
  std::array<std::shared_ptr<leaftools::LTAssertion>, 2> taken;
  std::atomic<std::size_t> reported = 0;
  std::latch ready(2);
  std::array<std::thread, 2> threads;
  for (std::size_t index = 0; index < threads.size(); ++index) {
    threads.at(index) = std::thread([&, index] {
      const std::size_t turn = index == leader ? 0 : 1;
      ready.arrive_and_wait();
      taken.at(index) = controller->newSessionAssertion();
      while (reported != turn) {
        std::this_thread::yield();
      }
      EventReporter::shared().emitReportAnIssueEvent(tracker(), "b1", first + turn);
      ++reported;
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  assertions_.insert(assertions_.end(), taken.begin(), taken.end());
  noteSessionStart();
  // Neither knew of a context or pseudonyms, and nothing was waiting for their events.
  reports.insert(reports.end(), 2, next_);
}

void RandomHost::prepareForSession() {
  if (isStoreSlow_) {
    // Or the last session's end would give up on the store.
    store_->answers.resume();
    endSession();
    // Holds the answers back until `catchUp` or the next session, so that reports can come before
    // the context does.
    store_->answers.suspend();
  }
}

void RandomHost::noteSessionStart() {
  ++next_.session;
  next_.refreshesBeforeSession = next_.refreshes;
  // A new flag for each session, while the block keeps its own alive, so a late answer for an
  // earlier session can't mark this one.
  hasContext_ = std::make_shared<std::atomic<bool>>();
  controller->performAfterPrivateDataFetched([flag = hasContext_] { *flag = true; });
  // A reset made between sessions has its event at the start of the next, where it takes any
  // waiting referral before a report can.
  if (std::exchange(isResetUnreported_, false)) {
    noteEvent();
  }
}

void RandomHost::release() {
  // Dropping the last assertion ends the session, and the model counts an event for that, which
  // uses up a waiting referral.
  if (assertions_.size() == 1) {
    noteEvent();
    hasCampaign_ = false;
  }
  if (!assertions_.empty()) {
    assertions_.pop_back();
  }
}

void RandomHost::refresh() {
  controller->appendUserExperience("refresh_" + std::to_string(++next_.refreshes));
  // Within a session that has a campaign, a refresh makes the next event carry it again, even if
  // an earlier event has cleared it.
  next_.carriesCampaign = hasCampaign_;
}

void RandomHost::refer() {
  // Kept without the query that is added below. It replaces a referral that no event has taken
  // yet.
  next_.referral = "https://books.example/" + std::to_string(calls_);
  next_.carriesCampaign = hasCampaign_ = true;
  controller->setReferral(URL::parse(next_.referral + "?ct=spring"), "mail");
}

void RandomHost::reset() {
  controller->resetPrivateData();
  // With 12 reports made so far, those from index 12 on are the ones that can belong to this user.
  reportsBeforeUser.emplace(host->userID().value_or(""), reports.size());
  if (assertions_.empty()) {
    isResetUnreported_ = true;
  } else {
    sessionsWithAReset.insert(next_.session);
    noteEvent();
  }
}

void RandomHost::resetElsewhere() {
  const std::string user = "other" + std::to_string(calls_);
  reportsBeforeUser.emplace(user, reports.size());
  store_->changeElsewhere(identity(user));
}

void RandomHost::flush() {
  AppManager::shared().flush(Completion());
}

void RandomHost::catchUp() {
  store_->answers.resume();
  EXPECT_TRUE(store_->answers.drain(patience));
  settle();
}

// Call it for each event that the model expects, since the first one takes the referral and later
// ones go without.
void RandomHost::noteEvent() {
  next_.referral.clear();
  next_.carriesCampaign = false;
}

}  // namespace lumetric::test
