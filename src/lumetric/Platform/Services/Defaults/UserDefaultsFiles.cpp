#include <map>
#include <mutex>

#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Internal/Directories.h"
#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Base/Log.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Platform/Services/Internal/DictionaryFile.h"

namespace lumetric {
namespace {

using Suite = std::optional<std::string>;
using Path = std::optional<std::filesystem::path>;

Path fileOf(const Suite& suite) {
  const Path directory = directories::locate(directories::Kind::config, suite);
  return directory ? Path(*directory / "defaults.json") : std::nullopt;
}

Value valueIn(const Dictionary& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? Value() : found->second;
}

/// Changes one key, and keeps what other processes have stored. A damaged file is set aside, which
/// `wasDamaged` then says.
std::error_code save(const Path& file, std::string_view key, const Value& value, bool& wasDamaged) {
  if (!file) {
    return std::make_error_code(std::errc::no_such_file_or_directory);
  }
  const files::Update update(*file);
  Dictionary values;
  std::error_code error = update.error() ? update.error() : files::readDictionary(*file, values);
  if (error == files::damaged) {
    std::filesystem::rename(*file, files::setAsideName(*file), error);
    wasDamaged = !error;
  }
  if (error || valueIn(values, key) == value) {
    return error;
  }
  values.erase(std::string(key));
  if (!value.isNull()) {
    values.emplace(key, value);
  }
  try {
    return update.replace(encodeJSON(Value(std::move(values))));
  } catch (const CodingError&) {
    return std::make_error_code(std::errc::invalid_argument);
  }
}

class UserDefaultsFiles final : public UserDefaultsStorage {
 public:
  Value read(const Suite& suite, std::string_view key) override {
    if (std::optional<Value> known = remembered(suite, key)) {
      return *std::move(known);
    }
    const Path file = fileOf(suite);
    const bool isFirstLook = domains_.withLock(
        [&](Domains& domains) { return !std::exchange(domains[suite].hasBeenRead, true); });
    if (file && isFirstLook) {
      files::keepSetAsidePrivate(*file);
    }
    Dictionary values;
    const std::error_code error = file ? files::readDictionary(*file, values) : std::error_code();
    Value value = valueIn(values, key);

    const bool isNews = domains_.withLock([&](Domains& domains) {
      Domain& domain = domains[suite];
      if (!suite) {
        domain.values.merge(values);  // What was set meanwhile stays.
        domain.isComplete = true;
      }
      return std::exchange(domain.readError, error) != error;
    });
    if (error && isNews) {
      platformLog.error("Could not read the user defaults: %s", Public{error.message()});
    }
    return value;
  }

  void write(const Suite& suite, std::string_view key, const Value& value) override {
    const Path file = fileOf(suite);
    bool wasDamaged = false;

    std::unique_lock lock(writing_);
    const std::error_code error = save(file, key, value, wasDamaged);
    const Value released = domains_.withLock([&](Domains& domains) {
      Dictionary& values = domains[suite].values;
      Value previous = std::exchange(values[std::string(key)], value);
      if (suite && !error) {
        values.erase(std::string(key));
      }
      return previous;
    });
    lock.unlock();

    if (wasDamaged) {
      platformLog.error("Set aside a damaged file of user defaults");
    }
    if (error) {
      platformLog.error("Could not save the user defaults: %s", Public{error.message()});
    }
  }

 private:
  struct Domain {
    Dictionary values;        // They hold over the file. Of a suite: those that were not saved.
    bool isComplete = false;  // The file need not be read.
    std::error_code readError;
    bool hasBeenRead = false;  // Its damaged files, set aside earlier, have been made private.
  };
  using Domains = std::map<Suite, Domain>;

  std::optional<Value> remembered(const Suite& suite, std::string_view key) {
    return domains_.withLock([&](Domains& domains) -> std::optional<Value> {
      const Domain& domain = domains[suite];
      if (domain.isComplete || domain.values.contains(key)) {
        return valueIn(domain.values, key);
      }
      return std::nullopt;
    });
  }

  std::mutex writing_;  // Keeps memory and files in one order. Readers never wait for it.
  Guarded<Domains> domains_;
};

}  // namespace

services::Slot<UserDefaultsStorage>& UserDefaultsStorage::slot() {
  return services::slotWithDefault<UserDefaultsStorage, UserDefaultsFiles>();
}

}  // namespace lumetric
