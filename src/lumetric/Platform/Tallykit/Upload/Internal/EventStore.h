#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/Upload/Internal/BatchFormat.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/QueueDatabase.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"

namespace lumetric::tallykit {

/// A session at one moment, or the stretch between two sessions.
struct QueuedSession {
  SessionKey key;
  BatchHeader header;

  /// Present while its events must not be sent. The store takes it before writing any.
  std::shared_ptr<FileLock> hold;
};

/// One thing to be written: an event, or, without an entry, only news of its session.
struct QueueChange {
  std::shared_ptr<const QueuedSession> session;
  std::string entry;
};

/// The events on disk, each with its session. Any of the library's threads may call it, and every
/// operation on the events may throw a `StorageError`.
class EventStore {
 public:
  /// What was stored at one moment.
  struct Backlog {
    std::vector<SessionKey> sessions;  ///< By the age of their oldest event.
    std::int64_t lastID = 0;
  };

  /// A session's oldest events, and its latest context.
  struct Batch {
    SessionKey key = 0;
    BatchHeader header;
    std::vector<StoredEvent> events;
    QueueDatabase::Generation generation = 0;
  };

  explicit EventStore(QueueFiles files);

  void setCapacity(std::size_t bytes) { capacity_ = bytes; }

  /// Commits all the changes or none. Returns how many events were dropped to stay under the cap.
  std::size_t write(const std::deque<QueueChange>& changes);

  [[nodiscard]] Backlog backlog();

  /// At most `limit` events, none later than `lastID`; fewer if they are large.
  [[nodiscard]] Batch read(SessionKey key, std::int64_t lastID, std::size_t limit);

  /// Deletes the batch's events up to and including `lastID`.
  void remove(const Batch& batch, std::int64_t lastID);

 private:
  QueueDatabase database_;
  std::atomic<std::size_t> capacity_ = UploadBatchEventConfig::default_().maxQueueBytes;
};

}  // namespace lumetric::tallykit
