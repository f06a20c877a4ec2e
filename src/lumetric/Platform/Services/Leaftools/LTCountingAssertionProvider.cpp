/*
 * Counts live assertions and tells a delegate when a period begins or ends. Each assertion adds
 * itself to a shared `Count` when made and removes itself when destroyed, and its pointer keeps
 * that `Count` alive after the provider is gone.
 */
#include "lumetric/Platform/Services/Leaftools/LTCountingAssertionProvider.h"

#include <cstddef>
#include <mutex>
#include <utility>

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::leaftools {

class LTCountingAssertionProvider::Count {
 public:
  explicit Count(std::weak_ptr<LTCountingAssertionProviderDelegate> delegate)
      : delegate_(std::move(delegate)) {}

  void add(bool isExtending) {
    std::unique_lock lock(mutex_);
    ++alive_;
    // An extending assertion counts in `alive_` but opens no period. If one is alive and an
    // ordinary one follows, `alive_` is 2 and only then does `period_` leave 0.
    if (isExtending || period_ != 0) {
      return;
    }
    period_ = ++periods_;
    // The delegate may take or drop assertions during the report, which would lock `mutex_` again.
    lock.unlock();
    report(&LTCountingAssertionProviderDelegate::countingAssertProviderTransitionToNonZero);
  }

  void remove() {
    std::unique_lock lock(mutex_);
    // Without an open period, the last extending assertion goes unreported.
    if (--alive_ > 0 || period_ == 0) {
      return;
    }
    period_ = 0;
    lock.unlock();
    report(&LTCountingAssertionProviderDelegate::countingAssertProviderTransitionToZero);
  }

  Period period() {
    const std::lock_guard lock(mutex_);
    return period_;
  }

 private:
  void report(void (LTCountingAssertionProviderDelegate::*transition)()) const {
    if (const auto delegate = delegate_.lock()) {
      shielded("the assertions' delegate", [&] { ((*delegate).*transition)(); });
    }
  }

  const std::weak_ptr<LTCountingAssertionProviderDelegate> delegate_;

  std::mutex mutex_;       // Guards everything below.
  std::size_t alive_ = 0;  // Of both kinds.
  Period period_ = 0;
  // Never reset, so each period gets a new number: after period 1 ends, the next is 2.
  Period periods_ = 0;
};

class LTCountingAssertionProvider::Assertion final : public LTAssertion {
 public:
  Assertion(std::shared_ptr<Count> count, bool isExtending) : count_(std::move(count)) {
    count_->add(isExtending);
  }
  ~Assertion() override { count_->remove(); }

 private:
  const std::shared_ptr<Count> count_;
};

LTCountingAssertionProvider::LTCountingAssertionProvider(
    std::weak_ptr<LTCountingAssertionProviderDelegate> delegate)
    : count_(std::make_shared<Count>(std::move(delegate))) {}

std::shared_ptr<LTAssertion> LTCountingAssertionProvider::newAssertion() const {
  return std::make_shared<Assertion>(count_, /*isExtending=*/false);
}

std::shared_ptr<LTAssertion> LTCountingAssertionProvider::newExtendingAssertion() const {
  return std::make_shared<Assertion>(count_, /*isExtending=*/true);
}

LTCountingAssertionProvider::Period LTCountingAssertionProvider::period() const {
  return count_->period();
}

}  // namespace lumetric::leaftools
