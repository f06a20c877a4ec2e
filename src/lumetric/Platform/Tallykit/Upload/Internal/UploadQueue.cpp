#include "lumetric/Platform/Tallykit/Upload/Internal/UploadQueue.h"

#include <map>
#include <vector>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

// Real time, not the `Clock` service's: what a crash can cost must not depend on the host's clock.
constexpr std::chrono::milliseconds gatheringTime(25);
constexpr std::chrono::milliseconds gatheringTimeWhileFailing(1000);

constexpr std::size_t fullGroupBytes = std::size_t{256} * 1024;
constexpr std::size_t mostWaitingBytes = std::size_t{1024} * 1024;

using Queues = std::map<std::filesystem::path, UploadQueue>;

Guarded<Queues>& queues() {
  static Immortal<Guarded<Queues>> queues;
  return *queues;
}

std::size_t sizeOf(const QueueChange& change) {
  const bool isEvent = !change.entry.empty();
  return sizeof change + (isEvent ? change.entry : change.session->header.sessionData).size();
}

}  // namespace

UploadQueue& UploadQueue::of(const TKEndpointType& endpoint) {
  const auto group = shielded("the endpoint", [&] { return endpoint.sharedContainerIdentifier(); });
  const std::filesystem::path directory = tallykitDirectory(group);
  return *queues().withLock([&](Queues& all) {
    return &all.try_emplace(directory, QueueFiles(directory)).first->second;
  });
}

bool UploadQueue::commitAll(Deadline deadline) {
  std::vector<UploadQueue*> existing;
  queues().withLock([&](Queues& all) {
    for (auto& entry : all) {
      existing.push_back(&entry.second);
    }
  });
  bool isInTime = true;
  for (UploadQueue* queue : existing) {
    isInTime = queue->commit(deadline) && isInTime;
  }
  return isInTime;
}

void UploadQueue::add(std::shared_ptr<const QueuedSession> session, std::string entry) {
  std::unique_lock lock(mutex_);
  progressed_.wait(lock, [this] { return isFailing_ || waitingBytes_ < mostWaitingBytes; });
  waiting_.push_back({std::move(session), std::move(entry)});
  waitingBytes_ += sizeOf(waiting_.back());
  scheduleWrite();
  if (isFailing_) {
    dropOverflow();
  } else if (waitingBytes_ >= fullGroupBytes) {
    hurry_.notify_one();
  }
}

bool UploadQueue::commit(std::optional<Deadline> deadline) {
  std::unique_lock lock(mutex_);
  const auto isDone = [this, ticket = ++commitsAsked_] { return commitsDone_ >= ticket; };
  scheduleWrite();
  hurry_.notify_one();
  if (deadline) {
    return progressed_.wait_until(lock, *deadline, isDone);
  }
  progressed_.wait(lock, isDone);
  return true;
}

void UploadQueue::scheduleWrite() {
  if (!std::exchange(isWriteScheduled_, true)) {
    writer_.async([this] { writeGroup(); });
  }
}

void UploadQueue::writeGroup() {
  std::unique_lock lock(mutex_);
  hurry_.wait_for(lock, isFailing_ ? gatheringTimeWhileFailing : gatheringTime, [this] {
    return commitsAsked_ > commitsDone_ || (!isFailing_ && waitingBytes_ >= fullGroupBytes);
  });
  Changes group = std::exchange(waiting_, {});
  waitingBytes_ = 0;
  isWriteScheduled_ = false;
  const std::uint64_t ticket = commitsAsked_;
  const bool isUrgent = ticket > commitsDone_;
  progressed_.notify_all();
  lock.unlock();

  const bool isWritten = group.empty() || write(group, isUrgent);
  if (isWritten) {
    group.clear();  // Ends the holds of sessions whose context is on disk now.
  }

  lock.lock();
  isFailing_ = !isWritten;
  if (isFailing_) {
    keepForLater(std::move(group));
  }
  const std::size_t dropped = std::exchange(droppedEvents_, 0);
  lock.unlock();

  unwritable_.add(dropped, isUrgent);
  overCap_.add(0, isUrgent);

  lock.lock();
  commitsDone_ = ticket;
  progressed_.notify_all();
}

bool UploadQueue::write(const Changes& changes, bool isUrgent) {
  try {
    overCap_.add(store_.write(changes), isUrgent);
    lastFailure_.clear();
    return true;
  } catch (const std::exception& error) {
    if (std::exchange(lastFailure_, error.what()) != error.what()) {
      tallykitLog.error("Could not write to the upload queue: %s", Public{lastFailure_});
    }
    return false;
  }
}

void UploadQueue::keepForLater(Changes changes) {
  for (; !changes.empty(); changes.pop_back()) {
    waitingBytes_ += sizeOf(changes.back());
    waiting_.push_front(std::move(changes.back()));
  }
  dropOverflow();
}

void UploadQueue::dropOverflow() {
  for (; waitingBytes_ > mostWaitingBytes; waiting_.pop_front()) {
    waitingBytes_ -= sizeOf(waiting_.front());
    droppedEvents_ += waiting_.front().entry.empty() ? 0 : 1;
  }
}

}  // namespace lumetric::tallykit
