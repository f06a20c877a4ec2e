#include "lumetric/Platform/Tallykit/Upload/Internal/QueueDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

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

}  // namespace

void QueueDatabase::use(const Operation& operation) {
  for (int count = 0; count < mostAttempts; ++count) {
    std::unique_lock lock(mutex_);
    if (!attempt(operation)) {
      lock.unlock();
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

void QueueDatabase::removeIf(const std::function<bool(Database&, Generation)>& isSpent) {
  const std::lock_guard lock(mutex_);
  if (!database_) {
    return;
  }
  const FileLock setUp = lockForSetUp();
  database_->transaction([&] {
    bool goesOn = isInPlace() && isSpent(*database_, generation_);
    for (const char* suffix : suffixes) {
      goesOn = goesOn && unlink((files_.database().string() + suffix).c_str()) == 0;
    }
  });
  // The room is free only when the files are closed.
  if (!isInPlace()) {
    database_.reset();
    file_.reset();
  }
}

void QueueDatabase::letOthersIn() {
  const std::lock_guard lock(mutex_);
  if (isClaimed_) {
    database_.reset();
  }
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
  const std::string held = describeEvents();
  setAside();
  tallykitLog.error("The upload queue was damaged; it is set aside%s, and a new one begun",
                    Public{held});
  return false;
}

std::string QueueDatabase::describeEvents() {
  if (!database_) {
    return "";
  }
  try {
    const std::int64_t count = database_->integer("SELECT count(*) FROM events");
    return " with its " + std::to_string(count) + " events";
  } catch (const StorageError&) {
    return "";  // Too damaged to be counted.
  }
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
  if (!isInPlace()) {
    file_ = std::make_unique<files::Descriptor>(files::open(files_.database(), O_PATH));
    ++generation_;
  }

  // The first to open a shared database makes a file for its index. Without room that fails, or on
  // some file systems ends the process with a bus error.
  std::optional<Database> database(files_.database());
  isClaimed_ = !files_.haveRoom();
  if (isClaimed_ && !database->claim()) {
    isClaimed_ = false;
    database.emplace(files_.database());
  }
  database->runScript(schema_);
  database_.emplace(*std::move(database));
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
  struct stat opened {};
  struct stat named {};
  return file_ && fstat(file_->get(), &opened) == 0 &&
         stat(files_.database().c_str(), &named) == 0 && opened.st_ino == named.st_ino;
}

FileLock QueueDatabase::lockForSetUp() const {
  FileLock lock = files_.setUpLock();
  if (!lock.tryLock(setUpPatience)) {
    throw StorageError(lock.error() ? lock.error().message() : "another process keeps it locked");
  }
  return lock;
}

}  // namespace lumetric::tallykit
