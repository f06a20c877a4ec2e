#include "Support/RandomHost.h"

#include <array>

#include "lumetric/EventReporter/EventReporter.h"

namespace lumetric::test {

RandomHost::RandomHost(bool isStoreSlow) : isStoreSlow_(isStoreSlow) {
  privacy->needed = true;
  Log::setLevel(LogLevel::default_);
  launch();
}

void RandomHost::play(unsigned seed) {
  const std::array steps = {&RandomHost::report,
                            &RandomHost::take,
                            &RandomHost::release,
                            &RandomHost::refresh,
                            &RandomHost::refer,
                            &RandomHost::reset,
                            &RandomHost::resetElsewhere,
                            &RandomHost::flush,
                            &RandomHost::catchUp};
  std::discrete_distribution<std::size_t> pick({30, 9, 13, 8, 5, 2, 3, 3, 6});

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
  store_->answers.resume();
  endSession();
}

void RandomHost::report() {
  Report known;
  if (!assertions_.empty()) {
    known = next_;
    known.hadContext = *hasContext_;
    known.pseudonym = tracker()->contentUserID("b1").value_or("");
    noteEvent();
  }
  EventReporter::shared().emitReportAnIssueEvent(tracker(), "b1", reports.size());
  reports.push_back(known);
}

void RandomHost::take() {
  if (!assertions_.empty()) {
    assertions_.push_back(controller->newSessionAssertion());
    return;
  }
  if (isStoreSlow_) {
    // Or the last session's end would give up on the store.
    store_->answers.resume();
    endSession();
    store_->answers.suspend();
  }
  assertions_.push_back(controller->newSessionAssertion());
  ++next_.session;
  next_.refreshesBeforeSession = next_.refreshes;
  hasContext_ = std::make_shared<std::atomic<bool>>();
  controller->performAfterPrivateDataFetched([flag = hasContext_] { *flag = true; });
  if (std::exchange(isResetUnreported_, false)) {
    noteEvent();
  }
}

void RandomHost::release() {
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
  next_.carriesCampaign = hasCampaign_;
}

void RandomHost::refer() {
  next_.referral = "https://books.example/" + std::to_string(calls_);
  next_.carriesCampaign = hasCampaign_ = true;
  controller->setReferral(URL::parse(next_.referral + "?ct=spring"), "mail");
}

void RandomHost::reset() {
  controller->resetPrivateData();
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

void RandomHost::noteEvent() {
  next_.referral.clear();
  next_.carriesCampaign = false;
}

}  // namespace lumetric::test
