#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lumetric {
class Value;
}

namespace lumetric::coding {

/// Writes compact JSON straight into a buffer, and places the commas. After a `CodingError` the
/// text is incomplete, and only `clear` is of use.
class JSONWriter {
 public:
  JSONWriter() = default;

  /// It throws an invalid-value error, and takes no more memory, once its text would be longer.
  explicit JSONWriter(std::size_t mostBytes) : mostBytes_(mostBytes) {}

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();

  /// The key of the next value. It must live until that value has been written.
  void key(std::string_view text);

  /// Ill-formed UTF-8 is written as U+FFFD.
  void string(std::string_view text);

  /// Faster forms of `key` and `string` for a declared name, which needs no escaping.
  void declaredKey(std::string_view name);
  void declaredName(std::string_view name);

  void boolean(bool flag);
  void integer(std::int64_t number);

  /// The shortest text that reads back as `number`. NaN and infinity throw.
  void real(float number);
  void real(double number);

  /// A date is written as its milliseconds since 1970; an object throws.
  void value(const Value& value);

  /// From now on, `milliseconds` are added to each date that is written.
  void shiftDates(std::int64_t milliseconds) { dateShift_ = milliseconds; }

  /// A value that is JSON text already.
  void verbatim(std::string_view json);

  /// Throws an invalid-value error for the place that was about to be written.
  [[noreturn]] void fail(std::string_view detail) const;

  [[nodiscard]] std::string_view text() const { return {buffer_.data(), size_}; }

  /// Hands over the text, without copying it.
  [[nodiscard]] std::string take();

  /// Starts anew, and keeps the memory.
  void clear();

 private:
  struct Container {
    bool isArray;
    std::size_t count;
    std::string_view key;
  };

  void requireRoom(std::size_t count) const;
  [[gnu::noinline]] void grow(std::size_t count);
  char* extend(std::size_t count);
  void append(std::string_view bytes);
  void append(char byte);
  void appendQuoted(std::string_view text);
  void appendEscaped(std::string_view text);
  void separate();
  void beginValue();
  template <class Arithmetic>
  void number(Arithmetic number);

  std::size_t mostBytes_ = std::numeric_limits<std::size_t>::max();
  std::string buffer_;  // Kept longer than the text, which is its first size_ bytes.
  std::size_t size_ = 0;
  std::vector<Container> open_;
  std::int64_t dateShift_ = 0;
};

}  // namespace lumetric::coding
