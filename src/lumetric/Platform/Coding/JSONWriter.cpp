/*
 * Writes JSON text piece by piece into one buffer. Values start with `beginValue`, which uses the
 * stack of open containers to decide on a comma; `fail` turns the same stack into the path of the
 * error. Callers must pair each begin with its end and write a key before each value in an object.
 * `take` hands over the text and leaves the writer empty.
 */
#include "lumetric/Platform/Coding/JSONWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "lumetric/Platform/Base/Value.h"
#include "lumetric/Platform/Coding/CodingError.h"
#include "lumetric/Platform/Coding/Internal/Escaping.h"

namespace lumetric::coding {
namespace {

constexpr std::size_t firstBufferSize = 2048;  // Room for a typical event.
constexpr std::size_t typicalDepth = 8;
constexpr std::size_t longestNumber = 32;

}  // namespace

void JSONWriter::requireRoom(std::size_t count) const {
  // Subtracting avoids the overflow that `size_ + count` could have with a huge count.
  if (count > mostBytes_ - size_) {
    fail("the text would be longer than " + std::to_string(mostBytes_) + " bytes");
  }
}

void JSONWriter::grow(std::size_t count) {
  requireRoom(count);
  // Doubling keeps reallocations few: with 3000 bytes written and 100 wanted, the buffer becomes
  // 6200. The cap still leaves enough, as `requireRoom` has just checked.
  buffer_.resize(std::min(std::max(firstBufferSize, 2 * (size_ + count)), mostBytes_));
  open_.reserve(typicalDepth);
}

// Returns where the next `count` bytes go and counts them as written. `buffer_` is usually longer
// than the text, whose end is `size_`. The pointer holds only until the next call, which may move
// the buffer.
inline char* JSONWriter::extend(std::size_t count) {
  if (count > buffer_.size() - size_) [[unlikely]] {
    grow(count);
  }
  return buffer_.data() + std::exchange(size_, size_ + count);
}

inline void JSONWriter::append(std::string_view bytes) {
  bytes.copy(extend(bytes.size()), bytes.size());
}

inline void JSONWriter::append(char byte) {
  *extend(1) = byte;
}

inline void JSONWriter::appendQuoted(std::string_view text) {
  char* place = extend(text.size() + 2);
  place[0] = '"';
  text.copy(place + 1, text.size());
  place[text.size() + 1] = '"';
}

void JSONWriter::appendEscaped(std::string_view text) {
  if (needsEscaping(text)) {
    // Escaping never shortens text: even a broken sequence of three bytes becomes the three of
    // U+FFFD. Text that cannot fit is thus refused before it is copied.
    requireRoom(text.size());
    appendQuoted(escaped(text));
  } else {
    appendQuoted(text);
  }
}

inline void JSONWriter::separate() {
  if (open_.back().count++ > 0) {
    append(',');
  }
}

inline void JSONWriter::beginValue() {
  // In an object the key has already written the comma, and at the top level there is none to
  // write.
  if (!open_.empty() && open_.back().isArray) {
    separate();
  }
}

template <class Arithmetic>
void JSONWriter::number(Arithmetic number) {
  // Comes before the check so that the element is already counted when `fail` works out its index.
  beginValue();
  if (!std::isfinite(number)) {
    fail("JSON has no form for NaN or infinity");
  }
  std::array<char, longestNumber> digits;
  // `to_chars` gives the shortest text that reads back as the same value of its own type, so the
  // float 0.1f is written as 0.1 and must not be widened to double first.
  append({digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr});
}

void JSONWriter::beginObject() {
  // Must come before the push, since the comma and the count belong to the enclosing container.
  beginValue();
  append('{');
  open_.push_back({.isArray = false, .count = 0, .key = {}});
}

void JSONWriter::endObject() {
  open_.pop_back();
  append('}');
}

void JSONWriter::beginArray() {
  beginValue();
  append('[');
  open_.push_back({.isArray = true, .count = 0, .key = {}});
}

void JSONWriter::endArray() {
  // Popped before the bracket is written: if there is no room for it, the path names the array
  // itself, and `fail` does not subtract one from the count of an empty array.
  open_.pop_back();
  append(']');
}

void JSONWriter::key(std::string_view text) {
  separate();
  open_.back().key = text;
  appendEscaped(text);
  append(':');
}

void JSONWriter::declaredKey(std::string_view name) {
  separate();
  open_.back().key = name;
  appendQuoted(name);
  append(':');
}

void JSONWriter::string(std::string_view text) {
  beginValue();
  appendEscaped(text);
}

void JSONWriter::declaredName(std::string_view name) {
  beginValue();
  if (name.empty()) {
    fail("the value is no case of its enum");
  }
  appendQuoted(name);
}

void JSONWriter::boolean(bool flag) {
  verbatim(flag ? "true" : "false");
}

void JSONWriter::integer(std::int64_t number) {
  this->number(number);
}

void JSONWriter::real(float number) {
  this->number(number);
}

void JSONWriter::real(double number) {
  this->number(number);
}

void JSONWriter::verbatim(std::string_view json) {
  beginValue();
  append(json);
}

void JSONWriter::value(const Value& value) {
  if (value.isNull()) {
    verbatim("null");
  } else if (const auto* text = value.as<std::string>()) {
    string(*text);
  } else if (const auto* number = value.as<Number>()) {
    switch (number->kind()) {
      case Number::Kind::boolean:
        return boolean(number->boolValue());
      case Number::Kind::integer:
        return integer(number->integerValue());
      case Number::Kind::floatingPoint:
        return real(number->doubleValue());
    }
  } else if (const auto* date = value.as<Date>()) {
    integer(millisecondsSince1970(*date) + dateShift_);
  } else if (const auto* elements = value.as<Array>()) {
    beginArray();
    for (const Value& element : *elements) {
      this->value(element);
    }
    endArray();
  } else if (const auto* members = value.as<Dictionary>()) {
    beginObject();
    for (const auto& [name, member] : *members) {
      key(name);
      this->value(member);
    }
    endObject();
  } else {
    // Writes no value; it counts the element so that the path in the error has the right index.
    beginValue();
    fail("JSON has no form for an object");
  }
}

void JSONWriter::fail(std::string_view detail) const {
  std::string path;
  for (const Container& container : open_) {
    if (container.isArray) {
      // The count includes the element being written, so a count of 3 means index 2.
      path.append("[").append(std::to_string(container.count - 1)).append("]");
    } else {
      path.append(path.empty() ? "" : ".").append(container.key);
    }
  }
  throw CodingError(CodingError::Kind::invalidValue, path, detail);
}

std::string JSONWriter::take() {
  // Cuts off the unused space behind the text.
  buffer_.resize(size_);
  clear();
  return std::exchange(buffer_, {});
}

void JSONWriter::clear() {
  // The buffer keeps its memory for the next text.
  size_ = 0;
  open_.clear();
}

}  // namespace lumetric::coding
