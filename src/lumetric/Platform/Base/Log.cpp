/*
 * Turns a format and its arguments into one line and hands it to the current `LogSink`. The level
 * is checked first, so a line that is not wanted costs no formatting. Each argument arrives as a
 * variant that has already dropped private text, and `Describe` turns what is left into words.
 * Unless a host supplies a sink, the line goes to standard error.
 */
#include "lumetric/Platform/Base/Log.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <string>

#include "lumetric/BuildSettings.h"
#include "lumetric/Platform/Base/Internal/DefaultService.h"

namespace lumetric {
namespace {

std::atomic<LogLevel> lowestLevel = LogLevel::default_;

// Indexed by the value of `LogLevel`, so the order must match the enum's; the assertion below
// checks only the number of names.
constexpr std::array levelNames{"debug", "info", "default", "error", "fault"};
static_assert(levelNames.size() == static_cast<std::size_t>(LogLevel::fault) + 1);

class StandardErrorSink final : public LogSink {
 public:
  void write(const LogLine& line) override {
    // The line is put together first and written with a single call, rather than piece by piece.
    std::string text(line.subsystem);
    text.append(" [").append(line.category).append("] ");
    text.append(levelNames.at(static_cast<std::size_t>(line.level))).append(": ");
    text.append(line.message).append("\n");
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
};

struct Describe {
  std::string operator()(LogArgument::Withheld) const { return std::string(Log::withheld); }
  std::string operator()(std::string_view text) const { return std::string(text); }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(std::int64_t number) const { return std::to_string(number); }

  std::string operator()(double number) const {
    // A sign, 309 digits, a point and 6 decimals make 317 characters, so the conversion cannot run
    // out of space.
    std::array<char, 320> digits{};  // Room for the largest double, written out in full.
    char* end =
        std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 6).ptr;
    return {digits.data(), end};
  }
};

std::string fillIn(std::string_view format, std::initializer_list<LogArgument> arguments) {
  std::string message;
  for (const LogArgument& argument : arguments) {
    const std::size_t placeholder = format.find('%');
    // Surplus arguments are dropped, and a "%" that ends the format stays as text.
    if (placeholder == std::string_view::npos || placeholder + 1 == format.size()) {
      break;
    }
    message.append(format.substr(0, placeholder));
    message.append(std::visit(Describe{}, argument.content()));
    // Skips "%" and its letter unread: "%s: %d" with a withheld text and 7 gives "<private>: 7".
    format.remove_prefix(placeholder + 2);
  }
  // Placeholders left without an argument are copied as they stand.
  return message.append(format);
}

}  // namespace

services::Slot<LogSink>& LogSink::slot() {
  return services::slotWithDefault<LogSink, StandardErrorSink>();
}

void Log::setLevel(LogLevel level) {
  lowestLevel = level;
}

bool Log::isEnabled(LogLevel level) {
  return level >= lowestLevel.load(std::memory_order_relaxed);
}

std::string_view Log::subsystem() const {
  return subsystem_.empty() ? settings::logSubsystem : subsystem_;
}

void Log::write(LogLevel level,
                std::string_view format,
                std::initializer_list<LogArgument> arguments) const noexcept {
  if (!isEnabled(level)) {
    return;
  }
  try {
    services::get<LogSink>()->write({level, subsystem(), category_, fillIn(format, arguments)});
  } catch (...) {
    // There is nowhere left to report a failure of the log itself.
  }
}

}  // namespace lumetric
