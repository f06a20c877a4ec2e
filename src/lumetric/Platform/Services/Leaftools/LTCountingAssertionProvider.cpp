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
    if (!isExtending && !isNonZero_) {
      transition(lock);
    }
  }

  void remove() {
    std::unique_lock lock(mutex_);
    if (--alive_ == 0 && isNonZero_) {
      transition(lock);
    }
  }

  bool isNonZero() {
    const std::lock_guard lock(mutex_);
    return isNonZero_;
  }

 private:
  void transition(std::unique_lock<std::mutex>& lock) {
    isNonZero_ = !isNonZero_;
    // Two waiting reports are enough to end one period and begin the next. A third cancels the
    // second, so that busy threads cannot pile up work for the one that reports.
    unreported_ = unreported_ == 2 ? 1 : unreported_ + 1;
    if (std::exchange(isReporting_, true)) {
      return;
    }
    while (unreported_ > 0) {
      --unreported_;
      reportedNonZero_ = !reportedNonZero_;
      const bool toNonZero = reportedNonZero_;
      lock.unlock();
      shielded("the assertions' delegate", [&] { report(toNonZero); });
      lock.lock();
    }
    isReporting_ = false;
  }

  void report(bool toNonZero) const {
    const auto delegate = delegate_.lock();
    if (delegate && toNonZero) {
      delegate->countingAssertProviderTransitionToNonZero();
    } else if (delegate) {
      delegate->countingAssertProviderTransitionToZero();
    }
  }

  const std::weak_ptr<LTCountingAssertionProviderDelegate> delegate_;

  std::mutex mutex_;       // Guards everything below.
  std::size_t alive_ = 0;  // Of both kinds.
  bool isNonZero_ = false;
  bool reportedNonZero_ = false;
  int unreported_ = 0;
  bool isReporting_ = false;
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

bool LTCountingAssertionProvider::isNonZero() const {
  return count_->isNonZero();
}

}  // namespace lumetric::leaftools
