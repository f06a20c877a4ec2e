/*
 * Gathers events in memory and hands them to the store in groups, on a serial writer. `add`,
 * `commit` and `save` change the shared state under one mutex and schedule `writeGroup`, which
 * takes all that waits, writes it with the mutex released, and then marks the commit requests up
 * to its ticket as done. A failed group is put back and tried again, and only while writes fail
 * are events dropped from memory. A table for the whole process finds the queue of a directory and
 * remembers which endpoints used it.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

// Real time, not the `Clock` service's: what a crash can cost must not depend on the host's clock.
constexpr std::chrono::milliseconds gatheringTime(25);
constexpr std::chrono::milliseconds gatheringTimeWhileFailing(1000);

/// How long the end of a process waits for a short session's first context, and so for its user.
constexpr std::chrono::milliseconds contextPatience(300);

constexpr std::size_t fullGroupBytes = std::size_t{256} * 1024;
constexpr std::size_t mostWaitingBytes = std::size_t{1024} * 1024;

struct Queues {
  struct Use {
    std::weak_ptr<const TKEndpointType> endpoint;
    UploadQueue* queue;

    // Compares ownership, not addresses, so it still holds for an endpoint that has expired.
    [[nodiscard]] bool isBy(const std::shared_ptr<const TKEndpointType>& other) const {
      return !endpoint.owner_before(other) && !other.owner_before(endpoint);
    }
  };

  // A map does not move its values, and nothing is erased from this one, so pointers to the queues
  // stay valid.
  std::map<std::filesystem::path, UploadQueue> byDirectory;
  std::deque<Use> uses;  ///< The latest first.
};

Guarded<Queues>& queues() {
  static Immortal<Guarded<Queues>> queues;
  return *queues;
}

}  // namespace

UploadQueue& UploadQueue::of(const std::shared_ptr<const TKEndpointType>& endpoint) {
  const auto group =
      shielded("the endpoint", [&] { return endpoint->sharedContainerIdentifier(); });
  const std::filesystem::path directory = tallykitDirectory(group);
  return *queues().withLock([&](Queues& all) {
    UploadQueue* queue =
        &all.byDirectory.try_emplace(directory, QueueFiles(directory)).first->second;
    // With the old entry gone, the push below moves a use to the front without doubling it.
    std::erase_if(all.uses, [&](const Queues::Use& use) {
      return use.endpoint.expired() || (use.queue == queue && use.isBy(endpoint));
    });
    all.uses.push_front({endpoint, queue});
    return queue;
  });
}

std::vector<UploadQueue*> UploadQueue::allOf(
    const std::shared_ptr<const TKEndpointType>& endpoint) {
  std::vector<UploadQueue*> used;
  queues().withLock([&](const Queues& all) {
    for (const Queues::Use& use : all.uses) {
      if (use.isBy(endpoint)) {
        used.push_back(use.queue);
      }
    }
  });
  return used;
}

bool UploadQueue::saveAll(Deadline deadline) {
  std::vector<UploadQueue*> existing;
  // Only pointers are gathered under the lock, so `of` is not held up while the queues save.
  queues().withLock([&](Queues& all) {
    for (auto& entry : all.byDirectory) {
      existing.push_back(&entry.second);
    }
  });
  bool isInTime = true;
  for (UploadQueue* queue : existing) {
    // `save` stands first, so that one late queue does not keep the others from being saved.
    isInTime = queue->save(deadline) && isInTime;
  }
  return isInTime;
}

void UploadQueue::add(std::shared_ptr<const Segment> segment, std::string entry) {
  std::unique_lock lock(mutex_);
  // The new event is not counted yet, so it may take the total past the limit.
  progressed_.wait(lock, [this] { return isFailing_ || waitingBytes_ < mostWaitingBytes; });

  std::size_t bytes = sizeof(QueuedEvent) + entry.size();
  // A run of events from one segment is charged for its context once.
  if (waiting_.empty() || waiting_.back().segment != segment) {
    bytes += segment->context.get().value_or("").size();
  }
  keep({std::move(segment), std::move(entry), bytes});
  scheduleWrite();
  if (!isFailing_ && waitingBytes_ >= fullGroupBytes) {
    hurry_.notify_one();
  }
}

void UploadQueue::awaitContext() {
  const std::lock_guard lock(mutex_);
  ++awaitedContexts_;
}

void UploadQueue::contextDidArrive() {
  const std::lock_guard lock(mutex_);
  --awaitedContexts_;
  // Lets the next run go to the store even if no event is waiting.
  hasNewContext_ = true;
  scheduleWrite();
  progressed_.notify_all();
}

void UploadQueue::commit() {
  std::unique_lock lock(mutex_);
  // The ticket is drawn once, when the lambda is made: if four commits were asked for before, this
  // one waits until five are done.
  progressed_.wait(lock, [this, ticket = askForCommit()] { return commitsDone_ >= ticket; });
}

bool UploadQueue::save(Deadline deadline) {
  std::unique_lock lock(mutex_);
  const auto now = std::chrono::steady_clock::now();
  // Contexts get at most half of the time left: with 1000 ms to go this waits up to 300, with 400
  // ms up to 200.
  progressed_.wait_until(lock, std::min(now + contextPatience, now + (deadline - now) / 2), [this] {
    return awaitedContexts_ == 0;
  });

  // Set only after the wait above, during which a group could have used it up before the last
  // changes came.
  wantsCheckpoint_ = true;
  const bool isInTime = progressed_.wait_until(
      lock, deadline, [this, ticket = askForCommit()] { return commitsDone_ >= ticket; });
  const std::size_t unwritten = isFailing_ ? waiting_.size() : 0;
  lock.unlock();

  if (unwritten > 0) {
    tallykitLog.error("%d events could not be written, and end with this process", unwritten);
  }
  return isInTime;
}

std::uint64_t UploadQueue::askForCommit() {
  scheduleWrite();
  // The lock is still held, so the writer cannot test the count before it is raised below.
  hurry_.notify_one();
  return ++commitsAsked_;
}

void UploadQueue::scheduleWrite() {
  // At most one run is pending. The flag falls when a run takes its group, so later changes
  // schedule another.
  if (!std::exchange(isWriteScheduled_, true)) {
    writer_.async([this] { writeGroup(); });
  }
}

void UploadQueue::keep(QueuedEvent event) {
  if (isFailing_ && event.bytes > mostWaitingBytes) {
    ++droppedEvents_;  // It would drive out all the others, and then itself.
    return;
  }
  waitingBytes_ += event.bytes;
  waiting_.push_back(std::move(event));
  // The oldest go first: 900 KiB waiting and 200 KiB more make 1100, so events leave until at most
  // 1024 remain.
  for (; isFailing_ && waitingBytes_ > mostWaitingBytes; waiting_.pop_front()) {
    waitingBytes_ -= waiting_.front().bytes;
    ++droppedEvents_;
  }
}

void UploadQueue::writeGroup() {
  std::unique_lock lock(mutex_);
  hurry_.wait_for(lock, isFailing_ ? gatheringTimeWhileFailing : gatheringTime, [this] {
    return commitsAsked_ > commitsDone_ || (!isFailing_ && waitingBytes_ >= fullGroupBytes);
  });
  Events group = std::exchange(waiting_, {});
  waitingBytes_ = 0;
  isWriteScheduled_ = false;
  // The exchange comes first, so the flag is cleared whatever else holds. A failing queue has work
  // even without events, since only a write that succeeds ends the failure.
  const bool hasWork = std::exchange(hasNewContext_, false) || isFailing_ || !group.empty();
  const bool wantsCheckpoint = std::exchange(wantsCheckpoint_, false);
  // Requests made from here on get higher numbers and, with the schedule flag cleared, a run of
  // their own.
  const std::uint64_t ticket = commitsAsked_;
  const bool isUrgent = ticket > commitsDone_;
  progressed_.notify_all();
  lock.unlock();

  bool isWritten = true;
  {
    const QueueDatabase::Lease lease = store_.lease();
    isWritten = !hasWork || write(group, isUrgent);
    if (wantsCheckpoint) {
      store_.checkpoint();
    }
  }

  lock.lock();
  // Set before the group goes back, because `keep` enforces the limit only while this is true.
  isFailing_ = !isWritten;
  if (isFailing_) {
    // The group goes back, ahead of what has come since.
    std::ranges::move(std::exchange(waiting_, {}), std::back_inserter(group));
    waitingBytes_ = 0;
    for (QueuedEvent& event : group) {
      keep(std::move(event));
    }
    scheduleWrite();
  }
  const std::size_t dropped = std::exchange(droppedEvents_, 0);
  lock.unlock();

  unwritable_.add(dropped, isUrgent);
  overCap_.add(0, isUrgent);

  lock.lock();
  // A failed write counts as done too; otherwise `commit` would hang for as long as the disk
  // refuses.
  commitsDone_ = ticket;
  progressed_.notify_all();
}

bool UploadQueue::write(const Events& events, bool isUrgent) {
  try {
    overCap_.add(store_.write(events), isUrgent);
    lastFailure_.clear();
    return true;
  } catch (const std::exception& error) {
    // A failure that repeats with the same message is logged once. Success clears the message, so
    // the next outage is logged again.
    if (std::exchange(lastFailure_, error.what()) != error.what()) {
      tallykitLog.error("Could not write to the upload queue: %s", Public{lastFailure_});
    }
    return false;
  }
}

}  // namespace lumetric::tallykit
