/*
 * Keeps a store of text values in one JSON file. Reads and writes go through `open`, which
 * prepares the directory, makes the shared `File` once and renews its watch before the file is
 * used. `File` remembers the contents last seen in `known_`; a write and the watcher's callback
 * both compare the file with it, so the changes of others stand out while our own become the new
 * baseline. Only the callback posts the notification.
 */
#include "lumetric/Platform/Services/Shelfbase/FileUserDataManager.h"

#include <algorithm>
#include <utility>

#include "lumetric/Platform/Base/Internal/Directories.h"
#include "lumetric/Platform/Base/Internal/FileWatcher.h"
#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Base/Log.h"
#include "lumetric/Platform/Base/NotificationCenter.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Platform/Services/Internal/DictionaryFile.h"

namespace lumetric::shelfbase {
namespace {

void logFailure(std::string_view action, std::error_code error) {
  if (error) {
    const std::string reason = error == files::damaged ? "it is damaged" : error.message();
    platformLog.error("Could not %s the secure store: %s", Public{action}, Public{reason});
  }
}

std::error_code noDirectory() {
  return std::make_error_code(std::errc::no_such_file_or_directory);
}

}  // namespace

class FileUserDataManager::File : public std::enable_shared_from_this<File> {
 public:
  explicit File(std::filesystem::path path) : path_(std::move(path)) {}

  std::error_code read(Dictionary& values) const {
    const std::error_code error = files::readDictionary(path_, values);
    // `readDictionary` accepts any JSON object, but here one member that is not text makes the
    // whole file damaged. After an error `values` is empty, so the check passes and that error is
    // returned.
    const auto isText = [](const auto& member) { return member.second.template as<std::string>(); };
    if (!std::all_of(values.begin(), values.end(), isText)) {
      values.clear();
      return std::make_error_code(files::damaged);
    }
    return error;
  }

  std::error_code write(const std::vector<Write>& writes) {
    // Held from the read to the update of `known_`, so the watcher's callback cannot compare our
    // new file with the old baseline.
    const std::lock_guard lock(mutex_);
    const files::Update update(path_);
    Dictionary values;
    if (const std::error_code error = update.error() ? update.error() : read(values)) {
      return error;
    }
    notice(values);
    for (const Write& each : writes) {
      values.insert_or_assign(each.key, each.value);
    }
    const std::error_code error = update.replace(encodeJSON(Value(values)));
    if (!error) {
      known_ = std::move(values);
    }
    return error;
  }

  void watch() {
    std::call_once(watcherMade_, [this] {
      // A strong pointer here would make the `File` own itself through `watcher_`, and it would
      // never be destroyed.
      watcher_.emplace(path_, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) {
          self->announceChange();
        }
      });
    });
    std::unique_lock lock(mutex_);
    const std::error_code error = watcher_->watch();
    // A failure that repeats on every `open` is logged once; a success in between makes the next
    // failure news again.
    const bool isNews = std::exchange(watchError_, error) != error;
    // The first reading is the baseline, so what the file already held is not announced as a
    // change.
    if (!known_) {
      read(known_.emplace());
    }
    lock.unlock();

    if (isNews) {
      logFailure("watch", error);
    }
  }

 private:
  /// Remembers that someone else has been at work, even if a write of ours follows before the
  /// watcher looks.
  void notice(const Dictionary& values) {
    // The flag must outlast `known_`, which moves on below. If others change one key and we then
    // write another, the callback finds the file equal to `known_` and has only the flag to go by.
    changedByOthers_ = changedByOthers_ || values != known_;
    known_ = values;
  }

  void announceChange() {
    std::unique_lock lock(mutex_);
    Dictionary values;
    const std::error_code error = read(values);
    if (!error) {
      notice(values);
    }
    // Taken even if the read failed, so a change noticed by an earlier write is still announced.
    const bool changed = std::exchange(changedByOthers_, false);
    // An observer that uses the store during the post would need `mutex_`.
    lock.unlock();

    logFailure("read", error);
    if (changed) {
      NotificationCenter::distributed().post(SHCCloudSecureUserDataManagerChanged);
    }
  }

  const std::filesystem::path path_;
  std::once_flag watcherMade_;
  std::optional<FileWatcher> watcher_;

  std::mutex mutex_;                 // Guards everything below.
  std::optional<Dictionary> known_;  // What the file held when we last wrote or compared it.
  bool changedByOthers_ = false;
  std::error_code watchError_;
};

FileUserDataManager::FileUserDataManager(std::optional<std::string> group)
    : group_(std::move(group)) {}

void FileUserDataManager::userDatum(const std::string& key, Reply<std::string> completion) {
  userData({{key, std::move(completion)}});
}

void FileUserDataManager::setUserDataValue(const std::string& value,
                                           const std::string& key,
                                           WriteCompletion completion) {
  setUserDataValues({{key, value, std::move(completion)}});
}

void FileUserDataManager::userData(const std::vector<Read>& reads) {
  const std::shared_ptr<File> file = open();
  Dictionary values;
  const std::error_code error = file ? file->read(values) : noDirectory();
  logFailure("read", error);

  for (const auto& [key, completion] : reads) {
    const auto* value = values[key].as<std::string>();
    completion(value ? std::optional(*value) : std::nullopt, error);
  }
}

void FileUserDataManager::setUserDataValues(const std::vector<Write>& writes) {
  const std::shared_ptr<File> file = open();
  const std::error_code error = file ? file->write(writes) : noDirectory();
  logFailure("write", error);

  // The writes share one outcome, since a single replacement of the file saves them all.
  for (const Write& write : writes) {
    write.completion(error);
  }
}

void FileUserDataManager::startAnnouncingChanges() {
  // The result is not needed: opening starts the watch, and `file_` keeps the `File` alive.
  open();
}

std::shared_ptr<FileUserDataManager::File> FileUserDataManager::open() {
  // The directory is prepared, and watched, anew each time: the user may have removed it.
  const auto directory = directories::prepare(directories::Kind::state, group_);
  if (!directory) {
    return nullptr;
  }
  std::unique_lock lock(mutex_);
  if (!file_) {
    file_ = std::make_shared<File>(*directory / "secure-store.json");
  }
  std::shared_ptr<File> file = file_;
  lock.unlock();

  file->watch();
  return file;
}

}  // namespace lumetric::shelfbase
