#include "lumetric/Platform/Base/Internal/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace lumetric::files {
namespace {

using std::filesystem::path;

path withSuffix(path file, std::string_view suffix) {
  return file += suffix;
}

/// flock(2) has no time limit of its own, and a process that was stopped while it held the lock
/// must not hang this one.
std::error_code lockExclusively(const Descriptor& file) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
    const std::error_code error = lastError();
    if (error != std::errc::operation_would_block || std::chrono::steady_clock::now() > deadline) {
      return error;
    }
    std::this_thread::sleep_for(1ms);
  }
  return {};
}

std::error_code writeDurably(const path& target, std::string_view content) {
  Descriptor file = open(target, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file) {
    return lastError();
  }
  if (const std::error_code error = file.write(content)) {
    return error;
  }
  return fsync(file.get()) == 0 ? file.close() : lastError();
}

}  // namespace

std::error_code lastError() {
  return {errno, std::generic_category()};
}

std::error_code Descriptor::write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
    if (count < 0) {
      return lastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return {};
}

std::error_code Descriptor::close() {
  const int number = std::exchange(number_, -1);
  return number < 0 || ::close(number) == 0 ? std::error_code() : lastError();
}

Descriptor open(const path& path, int flags) {
  Descriptor file(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR));
  // The library's files stay private also when they were found otherwise, as after a `chmod -R`.
  // One that has another name, or that a link led to, is not the library's alone.
  struct stat status {};
  struct stat named {};
  if (file && (flags & O_PATH) == 0 && fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_nlink == 1 && status.st_uid == geteuid() &&
      (status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && lstat(path.c_str(), &named) == 0 &&
      named.st_ino == status.st_ino && named.st_dev == status.st_dev) {
    fchmod(file.get(), status.st_mode & S_IRWXU);
  }
  return file;
}

std::error_code makePrivate(const path& path) {
  // Without waiting, should it be a pipe.
  const Descriptor file = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  return file ? std::error_code() : lastError();
}

namespace {

constexpr std::string_view setAsideSuffix = ".damaged";

bool isTaken(const std::string& name, std::initializer_list<std::string_view> companions) {
  const auto exists = [](const std::string& candidate) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(candidate, error));
  };
  return exists(name) || std::ranges::any_of(companions, [&](std::string_view companion) {
           return exists(name + std::string(companion));
         });
}

}  // namespace

std::string setAsideName(const path& file, std::initializer_list<std::string_view> companions) {
  const std::string first = file.string() + std::string(setAsideSuffix);
  std::string name = first;
  for (int number = 2; isTaken(name, companions); ++number) {
    name = first + "." + std::to_string(number);
  }
  return name;
}

void keepSetAsidePrivate(const path& file) {
  const std::string prefix = file.filename().string() + std::string(setAsideSuffix);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(file.parent_path(), error), end;
       !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with(prefix)) {
      makePrivate(entry->path());  // One that cannot be opened stays as it is.
    }
  }
}

std::error_code makePrivateDirectory(const path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error) || !path.has_relative_path()) {
    return {};
  }
  error = makePrivateDirectory(path.parent_path());
  if (!error && mkdir(path.c_str(), S_IRWXU) != 0) {
    error = lastError();
  }
  // Another process may have made it meanwhile.
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored) ? std::error_code() : error;
}

std::error_code read(const path& path, std::string& content) {
  content.clear();
  const Descriptor file = open(path, O_RDONLY);
  if (!file) {
    return lastError();
  }
  std::array<char, 4096> block{};
  while (const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), block.data(), block.size()))) {
    if (count < 0) {
      return lastError();
    }
    content.append(block.data(), static_cast<std::size_t>(count));
  }
  return {};
}

// The lock is a file of its own, since the file that it guards is replaced.
Update::Update(path path)
    : path_(std::move(path)),
      error_(makePrivateDirectory(path_.parent_path())),
      lock_(open(withSuffix(path_, ".lock"), O_RDWR | O_CREAT | O_NOFOLLOW)) {
  if (!error_) {
    error_ = lock_ ? lockExclusively(lock_) : lastError();
  }
}

Update::~Update() {
  // Closing would not release it while a child that the host has forked shares the descriptor.
  if (!error_) {
    flock(lock_.get(), LOCK_UN);
  }
}

std::error_code Update::replace(std::string_view content) const {
  if (error_) {
    return error_;
  }
  const path draft = withSuffix(path_, ".new");
  std::error_code error = writeDurably(draft, content);
  if (!error) {
    std::filesystem::rename(draft, path_, error);
  }
  if (error) {
    unlink(draft.c_str());
  } else if (const Descriptor directory = open(path_.parent_path(), O_RDONLY | O_DIRECTORY)) {
    fsync(directory.get());
  }
  return error;
}

}  // namespace lumetric::files
