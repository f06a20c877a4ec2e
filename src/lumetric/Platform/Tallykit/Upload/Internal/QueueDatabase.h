#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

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

  /// `schema` is run on each opening.
  QueueDatabase(QueueFiles files, const char* schema) : files_(std::move(files)), schema_(schema) {}

  /// Runs `operation` with the database to itself; once more, on the new file, if the old one was
  /// set aside meanwhile. Throws a `StorageError`.
  void use(const Operation& operation);

  /// Does nothing unless the database is open.
  void checkpoint();

  /// Only inside an operation. Removes the files if `isSpent` holds while nobody can write to them;
  /// the operation then runs once more, on a new file.
  bool removeIf(const std::function<bool()>& isSpent);

 private:
  /// False if it met damage, and has set the file aside.
  bool attempt(const Operation& operation);
  void open();
  void setAside();
  [[nodiscard]] bool isInPlace() const;
  [[nodiscard]] FileLock lockForSetUp() const;

  const QueueFiles files_;
  const char* const schema_;

  std::mutex mutex_;  // Guards everything below.
  std::optional<Database> database_;
  ino_t inode_ = 0;
  Generation generation_ = 0;
};

}  // namespace lumetric::tallykit
