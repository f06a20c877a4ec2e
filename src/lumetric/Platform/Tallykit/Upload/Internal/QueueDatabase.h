#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Database.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/QueueFiles.h"

namespace lumetric::tallykit {

/// Keeps a queue's database usable: opens it when it is needed, sets a damaged file aside, and
/// follows when another process has done so. Any of the library's threads may call it.
class QueueDatabase {
 public:
  /// Counts the files that have been opened. An event's ID means something only within one.
  using Generation = std::uint64_t;
  using Operation = std::function<void(Database&, Generation)>;

  /// On a full disk the database is opened in a way that keeps other processes out. While a lease
  /// lives, that lasts from one operation to the next; when the last has ended, the database is
  /// closed, and they come in. Each operation holds one of its own.
  class [[nodiscard]] Lease {
   public:
    explicit Lease(QueueDatabase& database);
    ~Lease();

    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

   private:
    QueueDatabase& database_;
  };

  /// `schema` is run on each opening.
  QueueDatabase(QueueFiles files, const char* schema) : files_(std::move(files)), schema_(schema) {}

  /// For a run of operations that a claim of the database should span.
  Lease lease() { return Lease(*this); }

  /// Runs `operation` with the database to itself; once more, on the new file, if the old one was
  /// set aside meanwhile. Throws a `StorageError`.
  void use(const Operation& operation);

  /// Does nothing unless the database is open.
  void checkpoint();

  /// Removes the files if `isSpent` holds while nobody can write to them.
  void removeIf(const std::function<bool(Database&, Generation)>& isSpent);

 private:
  /// False if it met damage, and has set the file aside.
  bool attempt(const Operation& operation);
  void open();
  /// `isEmpty` if SQLite has counted no events in it.
  void setAside(bool isEmpty);
  /// How many events a damaged file still shows; none if it cannot be read.
  std::optional<std::int64_t> countEvents();
  [[nodiscard]] bool isInPlace() const;
  [[nodiscard]] FileLock lockForSetUp() const;

  const QueueFiles files_;
  const char* const schema_;

  std::mutex mutex_;  // Guards everything below.
  std::optional<Database> database_;
  bool isClaimed_ = false;
  int leases_ = 0;
  std::unique_ptr<files::Descriptor> file_;  // Keeps its inode from being given to another file.
  Generation generation_ = 0;
};

}  // namespace lumetric::tallykit
