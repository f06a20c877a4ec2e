#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lumetric/Platform/Base/Services.h"
#include "lumetric/Platform/Base/URL.h"
#include "lumetric/Platform/Base/Value.h"

namespace lumetric {

/// Settings that outlive the process: the application's own, or a suite that the processes of an
/// application group share. This is only a handle, cheap to make; any thread may use it.
class UserDefaults {
 public:
  /// The application's own. Reading them is a look-up in memory.
  [[nodiscard]] static UserDefaults standard() { return UserDefaults(std::nullopt); }

  /// The suite `name`; the standard settings serve if that is absent or empty.
  [[nodiscard]] static UserDefaults suite(std::optional<std::string> name);

  /// Null if nothing is stored.
  [[nodiscard]] Value object(std::string_view key) const;

  // A value of another kind counts as none.
  [[nodiscard]] bool boolean(std::string_view key, bool defaultValue = false) const;
  [[nodiscard]] std::int64_t integer(std::string_view key, std::int64_t defaultValue = 0) const;
  [[nodiscard]] std::optional<std::string> string(std::string_view key) const;
  [[nodiscard]] std::optional<URL> url(std::string_view key) const;

  /// Null removes the key. A failure to save is logged, and the value lasts for this run.
  void set(std::string_view key, const Value& value) const;
  void set(std::string_view key, const URL& url) const { set(key, url.absoluteString()); }

 private:
  explicit UserDefaults(std::optional<std::string> suite) : suite_(std::move(suite)) {}

  std::optional<std::string> suite_;
};

/// Service: where `UserDefaults` are kept. The default is the file "defaults.json" in the config
/// directory of the application or group. It reads the application's file once, and a group's each
/// time, since other processes write there.
class UserDefaultsStorage {
 public:
  virtual ~UserDefaultsStorage() = default;

  /// `suite` is absent for the standard settings, and null stands for no value. Any thread may ask.
  [[nodiscard]] virtual Value read(const std::optional<std::string>& suite,
                                   std::string_view key) = 0;
  virtual void write(const std::optional<std::string>& suite,
                     std::string_view key,
                     const Value& value) = 0;

  static services::Slot<UserDefaultsStorage>& slot();
};

}  // namespace lumetric
