#include "ScriptArgument.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "ObjectFacts.h"
#include "Protected.h"

namespace lumetric::duktape {
namespace {

constexpr std::size_t deepestNesting = 64;  // This is also what ends a cycle.
constexpr std::size_t largestSize = 1 << 20;
constexpr std::size_t sizeOfAValue = 16;

/// Duktape stores a character beyond U+FFFF as two surrogates of three bytes each.
std::string toUTF8(std::string_view text) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const auto isSurrogate = [&](std::size_t at, unsigned kind) {
    return byte(at) == 0xED && (byte(at + 1) & 0xF0U) == kind;
  };
  const auto payload = [&](std::size_t at) {
    return (byte(at + 1) & 0x0FU) << 6 | (byte(at + 2) & 0x3FU);
  };

  std::string output;
  while (!text.empty()) {
    if (text.size() < 6 || !isSurrogate(0, 0xA0) || !isSurrogate(3, 0xB0)) {
      output += text.front();
      text.remove_prefix(1);
      continue;
    }
    const unsigned character = 0x10000 + (payload(0) << 10 | payload(3));
    output += static_cast<char>(0xF0U | character >> 18);
    for (const int shift : {12, 6, 0}) {
      output += static_cast<char>(0x80U | (character >> shift & 0x3FU));
    }
    text.remove_prefix(6);
  }
  return output;
}

/// Scripts have only doubles; a whole one is sent as an integer.
Value toNumber(double number) {
  const bool isWhole = std::trunc(number) == number && std::abs(number) <= 0x1p53;
  return isWhole ? Value(static_cast<std::int64_t>(number)) : Value(number);
}

Value toDate(double milliseconds) {
  return std::isnan(milliseconds) ? Value()
                                  : dateFromMilliseconds(saturate<std::int64_t>(milliseconds));
}

/// Reads the value on top of the stack. All that it builds is kept in members: see `runProtected`.
class Reader {
 public:
  explicit Reader(duk_context* context) : context_(context) {}

  /// False if the value is too deep or too large. Otherwise it becomes the `result`.
  bool read() {
    duk_require_stack(context_, 4);
    if (!spend(sizeOfAValue)) {
      return false;
    }
    if (duk_is_boolean(context_, -1)) {
      const bool flag = duk_get_boolean(context_, -1) != 0;
      result_ = flag;
    } else if (duk_is_number(context_, -1)) {
      const double number = duk_get_number(context_, -1);
      result_ = toNumber(number);
    } else if (duk_is_string(context_, -1) && !duk_is_symbol(context_, -1)) {
      const std::string_view text = stringAt(-1);
      if (!spend(text.size())) {
        return false;
      }
      result_ = toUTF8(text);
    } else if (duk_is_object(context_, -1) && !duk_is_function(context_, -1)) {
      return readObject();
    } else {
      result_ = nullptr;
    }
    return true;
  }

  Value result() { return std::move(result_); }

 private:
  struct Container {
    Array elements;
    Dictionary members;
  };

  bool spend(std::size_t size) {
    size_ += size;
    return size_ <= largestSize;
  }

  std::string_view stringAt(duk_idx_t index) {
    duk_size_t length = 0;
    const char* text = duk_require_lstring(context_, index, &length);
    return {text, length};
  }

  bool readObject() {
    const ObjectFacts facts = inspectObject(context_);
    if (facts.milliseconds) {
      result_ = toDate(*facts.milliseconds);
      return true;
    }
    if (open_.size() == deepestNesting) {
      return false;
    }
    open_.emplace_back();
    const bool complete = duk_is_array(context_, -1) ? readElements() : readMembers(facts.keyCount);
    open_.pop_back();
    return complete;
  }

  bool readElements() {
    const duk_size_t length = duk_get_length(context_, -1);
    for (duk_uarridx_t index = 0; index < length; ++index) {
      duk_get_prop_index(context_, -1, index);
      if (!read()) {
        return false;
      }
      duk_pop(context_);
      open_.back().elements.push_back(result());
    }
    result_ = std::move(open_.back().elements);
    return true;
  }

  bool readMembers(std::size_t keyCount) {
    // Duktape goes through all the keys before it yields the first, so they are counted beforehand.
    if (keyCount > keysLeft_) {
      return false;
    }
    keysLeft_ -= keyCount;

    duk_enum(context_, -1, DUK_ENUM_OWN_PROPERTIES_ONLY);
    while (duk_next(context_, -1, /*get_value=*/1) != 0) {
      const std::string_view key = stringAt(-2);
      if (!spend(key.size()) || !read()) {
        return false;
      }
      // As in JSON.stringify, a member that is not data is left out.
      if (!result_.isNull() || duk_is_null(context_, -1)) {
        open_.back().members.insert_or_assign(toUTF8(key), result());
      }
      duk_pop_2(context_);
    }
    duk_pop(context_);
    result_ = std::move(open_.back().members);
    return true;
  }

  duk_context* const context_;
  std::vector<Container> open_;
  Value result_;
  std::size_t size_ = 0;
  std::size_t keysLeft_ = largestSize / sizeOfAValue;
};

}  // namespace

Value readArgument(duk_context* context, duk_idx_t index) {
  Reader reader(context);
  const bool complete = runProtected(context, [&] {
    duk_dup(context, index);
    return reader.read();
  });
  duk_pop(context);
  return complete ? reader.result() : Value();
}

}  // namespace lumetric::duktape
