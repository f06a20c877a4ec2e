#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <variant>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

enum class LogLevel { debug, info, default_, error, fault };

/// One finished line. Its texts live only as long as the call that receives it.
struct LogLine {
  LogLevel level;
  std::string_view subsystem;
  std::string_view category;
  std::string_view message;
};

/// Service: receives the log, on any thread. The default writes to standard error.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogLine& line) = 0;

  static services::Slot<LogSink>& slot();
};

/// Marks a text that says nothing about the user (a type's name, a system error), so that the log
/// shows it.
struct Public {
  std::string_view text;
};

/// An argument of a log line. Of a text that is not `Public` it keeps nothing, so no sink can ever
/// see it.
class LogArgument {
 public:
  struct Withheld {};
  using Content = std::variant<Withheld, std::string_view, bool, std::int64_t, double>;

  LogArgument(Public shown) : content_(shown.text) {}

  template <class T>
  LogArgument(const T& argument) {
    if constexpr (std::is_same_v<T, bool>) {
      content_ = argument;
    } else if constexpr (std::is_integral_v<T>) {
      content_ = static_cast<std::int64_t>(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
      content_ = static_cast<double>(argument);
    }
  }

  [[nodiscard]] const Content& content() const { return content_; }

 private:
  Content content_;
};

/// One category of the log. Any thread may write.
///
/// In a format, "%" and the letter after it stand for the next argument, which is written by its
/// own type: numbers and Booleans are shown, anything else becomes "<private>" unless it is
/// `Public`.
class Log {
 public:
  static constexpr std::string_view withheld = "<private>";

  /// Both texts must outlive the log. Without a subsystem, the one of the build settings serves.
  constexpr explicit Log(std::string_view category, std::string_view subsystem = {})
      : category_(category), subsystem_(subsystem) {}

  /// Lines below `level` are neither formatted nor written. It starts at `default_`.
  static void setLevel(LogLevel level);
  [[nodiscard]] static bool isEnabled(LogLevel level);

  [[nodiscard]] std::string_view category() const { return category_; }
  [[nodiscard]] std::string_view subsystem() const;

  void debug(std::string_view format, const auto&... arguments) const {
    write(LogLevel::debug, format, {arguments...});
  }
  void info(std::string_view format, const auto&... arguments) const {
    write(LogLevel::info, format, {arguments...});
  }
  /// Writes at the default level.
  void log(std::string_view format, const auto&... arguments) const {
    write(LogLevel::default_, format, {arguments...});
  }
  void error(std::string_view format, const auto&... arguments) const {
    write(LogLevel::error, format, {arguments...});
  }
  void fault(std::string_view format, const auto&... arguments) const {
    write(LogLevel::fault, format, {arguments...});
  }

 private:
  void write(LogLevel level,
             std::string_view format,
             std::initializer_list<LogArgument> arguments) const noexcept;

  std::string_view category_;
  std::string_view subsystem_;
};

/// The category under which the platform layer reports its own troubles.
inline constexpr Log platformLog("Platform");

}  // namespace lumetric
