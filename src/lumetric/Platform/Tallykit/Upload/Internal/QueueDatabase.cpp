#include "lumetric/Platform/Tallykit/Upload/Internal/QueueDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"

namespace lumetric::tallykit {
namespace {

constexpr int mostAttempts = 3;
constexpr std::chrono::seconds setUpPatience(10);

/// What SQLite adds to the database's name for each of its files.
constexpr std::array<const char*, 3> suffixes = {"", "-wal", "-shm"};

/// SQLite would open such files for reading, and then never be able to write to them.
void requireWritable(const std::string& database) {
  for (const char* suffix : suffixes) {
    if (faccessat(AT_FDCWD, (database + suffix).c_str(), W_OK, AT_EACCESS) != 0 &&
        errno != ENOENT) {
      throw StorageError(files::lastError().message());
    }
  }
}

/// 0 if there is no such file.
ino_t inodeOf(const std::filesystem::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

void QueueDatabase::use(const Operation& operation) {
  for (int count = 0; count < mostAttempts; ++count) {
    std::unique_lock lock(mutex_);
    if (!attempt(operation)) {
      lock.unlock();
      tallykitLog.error("The upload queue was damaged; it is set aside, and a new one begun");
    } else if (isInPlace()) {
      return;
    }
  }
  throw StorageError("no usable file could be made");
}

void QueueDatabase::checkpoint() {
  const std::lock_guard lock(mutex_);
  if (database_ && isInPlace()) {
    database_->checkpoint();
  }
}

bool QueueDatabase::removeIf(const std::function<bool()>& isSpent) {
  const FileLock lock = lockForSetUp();
  bool isRemoved = false;
  database_->transaction([&] {
    isRemoved = isInPlace() && isSpent();
    for (const char* suffix : suffixes) {
      isRemoved = isRemoved && unlink((files_.database().string() + suffix).c_str()) == 0;
    }
  });
  return isRemoved;
}

bool QueueDatabase::attempt(const Operation& operation) {
  try {
    if (!database_ || !isInPlace()) {
      open();
    }
    operation(*database_, generation_);
    return true;
  } catch (const StorageError& error) {
    if (!error.isDamage) {
      throw;
    }
  }
  setAside();
  return false;
}

void QueueDatabase::open() {
  database_.reset();
  const FileLock lock = lockForSetUp();

  // SQLite would make the file readable by all. Its other files take after this one.
  const std::error_code error = createPrivateFile(files_.database());
  if (error && error != std::errc::file_exists) {
    throw StorageError(error.message());
  }
  requireWritable(files_.database());
  inode_ = inodeOf(files_.database());
  ++generation_;

  Database database(files_.database());
  database.runScript(schema_);
  database_.emplace(std::move(database));
}

void QueueDatabase::setAside() {
  const FileLock lock = lockForSetUp();
  std::error_code error;
  if (isInPlace()) {
    // Only the latest damaged file is kept, so that they cannot fill the disk.
    const std::string file = files_.database();
    std::filesystem::remove(file + "-shm", error);
    std::filesystem::remove(file + ".damaged-wal", error);
    std::filesystem::rename(file + "-wal", file + ".damaged-wal", error);
    std::filesystem::rename(file, file + ".damaged", error);
  }
  database_.reset();
  if (error) {
    throw StorageError("it is damaged and cannot be set aside (" + error.message() + ")");
  }
}

bool QueueDatabase::isInPlace() const {
  return inodeOf(files_.database()) == inode_;
}

FileLock QueueDatabase::lockForSetUp() const {
  FileLock lock = files_.setUpLock();
  if (!lock.tryLock(setUpPatience)) {
    throw StorageError(lock.error() ? lock.error().message() : "another process keeps it locked");
  }
  return lock;
}

}  // namespace lumetric::tallykit
