#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "lumetric/Platform/Tallykit/Upload/Internal/QueueDatabase.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/QueueTables.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Removals.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"

namespace lumetric::tallykit {

/// The events on disk, each with its segment. They can be sent also while the disk cannot be
/// written: what it should have been told is remembered until it can.
///
/// Any of the library's threads may call it, and every operation on the events may throw a
/// `StorageError`.
class EventStore {
 public:
  /// The events that a segment had at one moment.
  struct StoredSegment : tables::SegmentSummary {
    QueueDatabase::Generation generation;
  };

  /// A session's segments, in order.
  using StoredSession = std::vector<StoredSegment>;

  /// The sessions that can be sent, by the age of their oldest event.
  using Backlog = std::vector<StoredSession>;

  struct Batch {
    BatchHeader header;
    std::vector<StoredEvent> events;
  };

  explicit EventStore(const QueueFiles& files) : files_(files), database_(files, tables::schema) {}

  void setCapacity(std::size_t bytes) { capacity_ = bytes; }

  /// Commits the events, and the contexts that have arrived for earlier ones, or nothing. Returns
  /// how many events were dropped to stay under the cap.
  std::size_t write(const std::deque<QueuedEvent>& events);

  /// Moves what is committed from the journal into the file, where one damaged byte costs less.
  void checkpoint() { database_.checkpoint(); }

  /// It leaves out the sessions that wait for their first context.
  [[nodiscard]] Backlog backlog();

  /// At most `limit` events after `afterID`; fewer if they are large, and none at the segment's
  /// end. What is damaged is dropped, and logged.
  [[nodiscard]] Batch read(const StoredSegment& segment, std::int64_t afterID, std::size_t limit);

  /// The events, which are neighbours in a batch, are never read again.
  void remove(const StoredSegment& segment, std::span<const StoredEvent> events);

  /// Whether a write has failed since `makeRoom`, or deletes are owed.
  [[nodiscard]] bool needsRoom() const { return needsRoom_; }
  void makeRoom();

  /// For a run of operations that keeps other processes out of a full disk until it ends.
  QueueDatabase::Lease lease() { return database_.lease(); }

 private:
  /// A segment whose events are on disk without their context. The lock tells other processes.
  struct Hold {
    std::shared_ptr<const Segment> segment;
    FileLock lock;
  };
  using Holds = std::map<SegmentKey, Hold>;

  void use(const std::function<void(Database&)>& operation);
  std::size_t insert(Database& database, const std::deque<QueuedEvent>& events, Holds& added) const;
  std::vector<SegmentKey> saveArrivedContexts(Database& database) const;
  [[nodiscard]] bool isHeld(SegmentKey key) const;
  Batch readSealed(const StoredSegment& segment, std::int64_t afterID, std::size_t limit);

  const QueueFiles files_;
  QueueDatabase database_;
  std::atomic<std::size_t> capacity_ = UploadBatchEventConfig::default_().maxQueueBytes;
  std::atomic<bool> needsRoom_ = false;

  // Only while the database's lock is held.
  QueueDatabase::Generation generation_ = 0;
  Holds holds_;
  Removals removals_{files_.deliveredMark()};
};

}  // namespace lumetric::tallykit
