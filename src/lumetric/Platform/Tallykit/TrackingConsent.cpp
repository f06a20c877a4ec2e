/*
 * Keeps a flag and a list of waiting tasks under one mutex. A task either runs at once or joins
 * the list, and the call that allows tracking empties the list and runs it in order of arrival.
 */
#include "lumetric/Platform/Tallykit/TrackingConsent.h"

#include <mutex>
#include <vector>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {

struct TrackingConsent::State {
  std::mutex mutex;  // Guards everything below.
  bool isAllowed = false;
  std::vector<Task> waiting;
};

TrackingConsent& TrackingConsent::shared() {
  static Immortal<TrackingConsent> consent;
  return *consent;
}

TrackingConsent::TrackingConsent() : state_(std::make_shared<State>()) {}

void TrackingConsent::allow() const {
  std::unique_lock lock(state_->mutex);
  state_->isAllowed = true;
  const std::vector<Task> waiting = std::exchange(state_->waiting, {});
  // The tasks run unlocked, because the mutex is not recursive and a task that asks `isAllowed`
  // would otherwise block forever.
  lock.unlock();

  for (const Task& task : waiting) {
    shielded("a task that waited for consent", task);
  }
}

bool TrackingConsent::isAllowed() const {
  const std::lock_guard lock(state_->mutex);
  return state_->isAllowed;
}

void TrackingConsent::whenAllowed(Task task) const {
  std::unique_lock lock(state_->mutex);
  if (state_->isAllowed) {
    lock.unlock();
    task();
    return;
  }
  // This is read under the lock and before the task is added, so only one of several racing
  // callers logs the message.
  const bool isFirst = state_->waiting.empty();
  state_->waiting.push_back(std::move(task));
  lock.unlock();

  if (isFirst) {
    tallykitLog.log("Uploads wait for tracking consent; events stay on this device until then");
  }
}

}  // namespace lumetric::tallykit
