/*
 * Tells a run that was cut short by two files: a lock held while the process is watched, and a
 * marker that `endRun` removes. A marker that already exists at the start was left by a run that
 * never got there.
 */
#include "lumetric/Platform/Tallykit/CrashDetector.h"

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/FileLock.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/QueueFiles.h"

namespace lumetric::tallykit {

CrashDetector& CrashDetector::shared() {
  static Immortal<CrashDetector> detector;
  return *detector;
}

CrashDetector::CrashDetector() = default;
CrashDetector::~CrashDetector() = default;

void CrashDetector::beginRun() {
  const std::filesystem::path directory = tallykitDirectory(std::nullopt);
  auto fileLock = std::make_unique<FileLock>(directory / "running.lock", 0);

  std::unique_lock lock(mutex_);
  // Without the lock the marker may belong to another running process, and would look like a
  // crash.
  if (lock_ || !fileLock->tryLock()) {
    return;
  }
  lock_ = std::move(fileLock);
  marker_ = directory / "running";
  const bool wasLeftBehind = createPrivateFile(marker_) == std::errc::file_exists;
  lock.unlock();

  if (wasLeftBehind) {
    tallykitLog.log("The last run crashed or was killed; the events that it queued are kept");
  }
}

void CrashDetector::endRun() {
  const std::lock_guard lock(mutex_);
  if (lock_) {
    std::error_code ignored;
    // The marker goes while the lock is still held, or a process starting in between would find
    // it.
    std::filesystem::remove(marker_, ignored);
    lock_.reset();
  }
}

}  // namespace lumetric::tallykit
