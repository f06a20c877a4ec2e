#include "lumetric/Platform/Tallykit/Upload/Internal/FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <thread>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Internal/Files.h"

namespace lumetric::tallykit {
namespace {

using SharedDescriptor = std::shared_ptr<const files::Descriptor>;

// The system offers no wait for a lock that has a time limit.
constexpr std::chrono::milliseconds retryInterval(5);

struct flock rangeOf(std::int64_t byte, short type = F_WRLCK) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  return range;
}

bool isRemoved(const files::Descriptor& file) {
  struct stat status {};
  return fstat(file.get(), &status) != 0 || status.st_nlink == 0;
}

/// Closing any descriptor of a file would end all of the process's locks on it, so there is only
/// one, and it stays open for as long as the file exists. Null, with `error`, if there is none.
SharedDescriptor descriptorOf(const std::filesystem::path& file, std::error_code& error) {
  static Immortal<Guarded<std::map<std::filesystem::path, SharedDescriptor>>> descriptors;
  return descriptors->withLock([&](auto& all) -> SharedDescriptor {
    SharedDescriptor& known = all[file];
    if (known && *known && !isRemoved(*known)) {
      return known;
    }
    error = files::makePrivateDirectory(file.parent_path());
    if (!error) {
      known.reset(new files::Descriptor(files::open(file, O_RDWR | O_CREAT)));
      error = *known ? std::error_code() : files::lastError();
    }
    return error ? nullptr : known;
  });
}

}  // namespace

FileLock::~FileLock() {
  if (locked_) {
    struct flock range = rangeOf(byte_, F_UNLCK);
    fcntl(locked_->get(), F_SETLK, &range);
  }
}

bool FileLock::tryLock(std::chrono::milliseconds patience) {
  error_.clear();
  const SharedDescriptor descriptor = descriptorOf(file_, error_);
  if (!descriptor) {
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + patience;
  struct flock range = rangeOf(byte_);
  while (fcntl(descriptor->get(), F_SETLK, &range) != 0) {
    if (errno != EAGAIN && errno != EACCES) {
      error_ = files::lastError();
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(retryInterval);
  }
  locked_ = descriptor;
  return true;
}

bool FileLock::isTaken() const {
  std::error_code ignored;
  const SharedDescriptor descriptor = descriptorOf(file_, ignored);
  struct flock range = rangeOf(byte_);
  return descriptor && fcntl(descriptor->get(), F_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool FileLock::isVoid() const {
  return locked_ && isRemoved(*locked_);
}

}  // namespace lumetric::tallykit
