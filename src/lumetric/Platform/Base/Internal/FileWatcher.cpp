/*
 * Watches a file's directory through inotify and calls back when an event names that file. A
 * thread sleeps in poll on two descriptors, the inotify queue and an eventfd: watching adds the
 * directory to the first, and the destructor writes to the second, which ends the loop. The thread
 * shares ownership of the state, so the descriptors stay open until it has finished, and the
 * destructor need not wait for it.
 */
#include "lumetric/Platform/Base/Internal/FileWatcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Base/Internal/Thread.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

class FileWatcher::State {
 public:
  State(std::filesystem::path file, Task changed)
      : file_(std::move(file)), changed_(std::move(changed)) {}

  [[nodiscard]] bool isUsable() const { return events_ && stop_; }

  [[nodiscard]] std::error_code watch() const {
    constexpr auto changes = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
    // The directory is watched because a watch on the file would stay with the old inode when
    // another file is renamed over it.
    const int watch = inotify_add_watch(events_.get(), file_.parent_path().c_str(), changes);
    return watch < 0 ? files::lastError() : std::error_code();
  }

  void run() const {
    std::array<pollfd, 2> sources = {{{events_.get(), POLLIN, 0}, {stop_.get(), POLLIN, 0}}};
    // An error on either descriptor ends the loop, and so does a stop that arrives together with
    // events, so no call begins once a stop has been seen.
    while (TEMP_FAILURE_RETRY(poll(sources.data(), sources.size(), -1)) > 0 &&
           sources[0].revents == POLLIN && sources[1].revents == 0) {
      if (takeEvents()) {
        shielded("a file's observer", changed_);
      }
    }
  }

  void stop() const { eventfd_write(stop_.get(), 1); }

 private:
  /// Whether any of them may concern the file.
  [[nodiscard]] bool takeEvents() const {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    const ssize_t size = read(events_.get(), buffer.data(), buffer.size());
    for (ssize_t offset = 0; offset < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
      // An overflow means that events were lost, perhaps this file's, so it counts as a change. An
      // event without a name concerns the directory itself.
      if ((event->mask & IN_Q_OVERFLOW) != 0 ||
          (event->len > 0 && file_.filename() == event->name)) {
        // The rest of the buffer is dropped, so several events read together lead to one call.
        return true;
      }
      offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    return false;
  }

  const std::filesystem::path file_;
  const Task changed_;
  const files::Descriptor stop_{eventfd(0, EFD_CLOEXEC)};
  const files::Descriptor events_{inotify_init1(IN_CLOEXEC | IN_NONBLOCK)};
};

FileWatcher::FileWatcher(std::filesystem::path file, Task changed)
    : state_(std::make_shared<State>(std::move(file), std::move(changed))) {
  if (!state_->isUsable()) {
    error_ = files::lastError();
  } else {
    startThread("FileWatcher", [state = state_] { state->run(); });
  }
}

FileWatcher::~FileWatcher() {
  state_->stop();
}

std::error_code FileWatcher::watch() const {
  return error_ ? error_ : state_->watch();
}

}  // namespace lumetric
