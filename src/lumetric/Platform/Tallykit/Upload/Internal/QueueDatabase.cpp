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

/// SQLite would open such files for reading, and then take its failures to write for damage. So
/// each is opened for writing here, which also refuses a directory. That may only happen while the
/// process has no connection to the database: closing a descriptor drops its locks on the file.
void requireWritable(const std::string& database) {
  for (const char* suffix : suffixes) {
    if (!files::open(database + suffix, O_RDWR) && errno != ENOENT) {
      throw StorageError(files::lastError().message());
    }
  }
}

// A journal or an index left in place would be read with the next file, as if it were that file's.
// So these take the database's own file last, and stop at the first failure, which leaves it with
// its journal.

std::error_code discard(const std::string& database) {
  for (const char* suffix : {"-shm", "-wal", ""}) {
    std::error_code error;
    std::filesystem::remove(database + suffix, error);
    if (error) {
      return error;
    }
  }
  return {};
}

std::error_code moveAside(const std::string& database, const std::string& name) {
  std::error_code error;
  std::filesystem::remove(database + "-shm", error);
  if (error) {
    return error;
  }
  std::filesystem::rename(database + "-wal", name + "-wal", error);
  const bool hasMovedJournal = !error;
  if (error && error != std::errc::no_such_file_or_directory) {
    return error;
  }
  std::filesystem::rename(database, name, error);
  if (error && hasMovedJournal) {
    // Should this fail too, the file is read without its journal, but never with another.
    std::error_code ignored;
    std::filesystem::rename(name + "-wal", database + "-wal", ignored);
  }
  return error;
}

}  // namespace

QueueDatabase::Lease::Lease(QueueDatabase& database) : database_(database) {
  const std::lock_guard lock(database_.mutex_);
  ++database_.leases_;
}

QueueDatabase::Lease::~Lease() {
  const std::lock_guard lock(database_.mutex_);
  if (--database_.leases_ == 0 && database_.isClaimed_) {
    database_.database_.reset();
  }
}

void QueueDatabase::use(const Operation& operation) {
  const Lease lease(*this);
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
  const Lease lease(*this);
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
  const std::optional<std::int64_t> held = countEvents();
  setAside(held == 0);
  if (held == 0) {
    tallykitLog.error("The upload queue was damaged; it held no events, and a new one is begun");
  } else {
    const std::string count = held ? " with its " + std::to_string(*held) + " events" : "";
    tallykitLog.error("The upload queue was damaged; it is set aside%s, and a new one begun",
                      Public{count});
  }
  return false;
}

std::optional<std::int64_t> QueueDatabase::countEvents() {
  if (!database_) {
    return std::nullopt;
  }
  try {
    return database_->integer("SELECT count(*) FROM events");
  } catch (const StorageError&) {
    return std::nullopt;  // Too damaged to be counted.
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
  // Files set aside keep the events that they held. Opening one may only happen while the process
  // has no connection to it, as with `requireWritable`.
  files::keepSetAsidePrivate(files_.database());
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

void QueueDatabase::setAside(bool isEmpty) {
  const FileLock lock = lockForSetUp();
  std::error_code error;
  if (isInPlace()) {
    // Files that may hold events are kept, each under a name of its own. Those that SQLite counts
    // as empty are not, so that a disk that keeps damaging new files does not fill up with them.
    const std::string file = files_.database();
    error = isEmpty ? discard(file) : moveAside(file, files::setAsideName(file, {"-wal"}));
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
