#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Platform/Base/SerialQueue.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/EventStore.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/LossReport.h"
#include "lumetric/Platform/Tallykit/Upload/TKEndpointType.h"

namespace lumetric::tallykit {

/// The way into one store. It gathers changes for a moment and commits them in groups, on a thread
/// of its own. Any thread may call it.
///
/// What waits in memory is bounded. While the disk is merely slow, callers wait for room; while it
/// cannot be written at all, they go on, the oldest events are dropped, and it tries every second.
class UploadQueue {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  /// The process's one queue for the endpoint's directory. It is never destroyed.
  static UploadQueue& of(const std::shared_ptr<const TKEndpointType>& endpoint);

  /// Every queue that `of` has given for the endpoint, whose group may change; the latest first.
  static std::vector<UploadQueue*> allOf(const std::shared_ptr<const TKEndpointType>& endpoint);

  /// Commits and checkpoints every queue of the process; false if `deadline` came first.
  static bool saveAll(Deadline deadline);

  explicit UploadQueue(const QueueFiles& files) : files_(files), store_(files) {}

  void add(std::shared_ptr<const Segment> segment, std::string entry);

  /// These say that a segment has begun without its context, and that it has got it.
  void awaitContext();
  void contextDidArrive();

  /// Returns when the changes so far are on disk or have failed to get there.
  void commit();

  [[nodiscard]] const QueueFiles& files() const { return files_; }
  [[nodiscard]] EventStore& store() { return store_; }

 private:
  using Events = std::deque<QueuedEvent>;

  bool save(Deadline deadline);

  // These need the lock.
  std::uint64_t askForCommit();
  void scheduleWrite();
  void keep(QueuedEvent event);

  void writeGroup();
  bool write(const Events& events, bool isUrgent);

  const QueueFiles files_;
  EventStore store_;
  SerialQueue writer_{"Tallykit.store"};

  // Used only on the writer.
  LossReport overCap_{"the upload queue is at its cap"};
  LossReport unwritable_{"the upload queue cannot be written"};
  std::string lastFailure_;

  std::mutex mutex_;  // Guards everything below.
  std::condition_variable hurry_;
  std::condition_variable progressed_;
  Events waiting_;
  std::size_t waitingBytes_ = 0;
  std::size_t droppedEvents_ = 0;
  std::size_t awaitedContexts_ = 0;
  std::uint64_t commitsAsked_ = 0;
  std::uint64_t commitsDone_ = 0;
  bool hasNewContext_ = false;
  bool wantsCheckpoint_ = false;
  bool isWriteScheduled_ = false;
  bool isFailing_ = false;
};

}  // namespace lumetric::tallykit
