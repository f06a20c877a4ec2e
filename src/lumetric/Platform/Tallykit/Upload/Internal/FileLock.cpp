#include "lumetric/Platform/Tallykit/Upload/Internal/FileLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "lumetric/Platform/Base/Internal/Files.h"

namespace lumetric::tallykit {
namespace {

// The system offers no wait for a lock that has a time limit.
constexpr std::chrono::milliseconds retryInterval(5);

struct flock rangeOf(std::int64_t byte) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  return range;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::move(other.file_)),
      byte_(other.byte_),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock::~FileLock() {
  if (descriptor_ >= 0) {
    // Closing would not be enough while a forked child still has the descriptor.
    struct flock range = rangeOf(byte_);
    range.l_type = F_UNLCK;
    fcntl(descriptor_, F_OFD_SETLK, &range);
    close(descriptor_);
  }
}

bool FileLock::tryLock(std::chrono::milliseconds patience) {
  if (!open()) {
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  struct flock range = rangeOf(byte_);
  while (fcntl(descriptor_, F_OFD_SETLK, &range) != 0) {
    if (errno != EAGAIN && errno != EACCES) {
      error_ = files::lastError();
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(retryInterval);
  }
  return true;
}

bool FileLock::isTaken() {
  struct flock range = rangeOf(byte_);
  return open() && fcntl(descriptor_, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool FileLock::open() {
  error_.clear();
  if (descriptor_ < 0) {
    error_ = files::makePrivateDirectory(file_.parent_path());
  }
  if (descriptor_ < 0 && !error_) {
    descriptor_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    error_ = descriptor_ < 0 ? files::lastError() : std::error_code();
  }
  return descriptor_ >= 0;
}

}  // namespace lumetric::tallykit
