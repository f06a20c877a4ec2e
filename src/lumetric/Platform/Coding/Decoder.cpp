/*
 * Reads single places of a parsed JSON tree and reports what does not fit. `element`, `member` and
 * `optionalMember` step down to a child that points back to its parent, and the typed readers
 * check the value through `expect`. A failed check ends in `fail`, which follows the parent
 * pointers to name the place.
 */
#include "lumetric/Platform/Coding/Decoder.h"

#include <cmath>

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric::coding {

using enum CodingError::Kind;

template <class Kind>
const Kind& Decoder::expect(std::string_view expectation) const {
  const Kind* found = value_.as<Kind>();
  if (found == nullptr) {
    fail(value_.isNull() ? valueNotFound : typeMismatch, expectation);
  }
  return *found;
}

Number Decoder::number() const {
  const auto& number = expect<Number>("expected a number");
  // A `Number` can also hold a Boolean, so `true` has to be refused here or it would pass as a
  // number.
  if (number.kind() == Number::Kind::boolean) {
    fail(typeMismatch, "expected a number");
  }
  return number;
}

const std::string& Decoder::string() const {
  return expect<std::string>("expected a string");
}

bool Decoder::boolean() const {
  const auto& number = expect<Number>("expected a Boolean");
  if (number.kind() != Number::Kind::boolean) {
    fail(typeMismatch, "expected a Boolean");
  }
  return number.boolValue();
}

std::int64_t Decoder::integer(std::int64_t lowest, std::int64_t highest) const {
  // 3.0 is the integer 3; but from here on a double may be the rounding of some other number.
  constexpr double firstInexact = 0x1p53;

  const Number found = number();
  const double real = found.doubleValue();
  // A double counts as whole only below 2^53: 3.0 passes and 3.5 does not, nor does
  // 9007199254740992.0, to which 9007199254740993 would also round. The range is compared only
  // once this holds.
  const bool isWhole = found.kind() == Number::Kind::integer ||
                       (std::trunc(real) == real && std::abs(real) < firstInexact);
  if (!isWhole || found.integerValue() < lowest || found.integerValue() > highest) {
    fail(dataCorrupted, "the number does not fit its integer field");
  }
  return found.integerValue();
}

float Decoder::singlePrecision() const {
  // The largest float's shortest text is a little larger than it; from here on a number rounds to
  // infinity instead.
  constexpr double firstTooLarge = 0x1.ffffffp127;

  const Number found = number();
  // The bound lies halfway between the largest float and 2^128. The tie itself would round up to
  // infinity, hence `>=`.
  if (std::abs(found.doubleValue()) >= firstTooLarge) {
    fail(dataCorrupted, "the number does not fit its single-precision field");
  }
  return found.floatValue();
}

double Decoder::doublePrecision() const {
  return number().doubleValue();
}

std::size_t Decoder::caseIndex(std::span<const std::string_view> names) const {
  const std::size_t index = indexOf(string(), names);
  // `names.size()` is one past the last position and stands for a string that was not found.
  if (index == names.size()) {
    fail(dataCorrupted, "the string names no case");
  }
  return index;
}

std::size_t Decoder::elementCount() const {
  return expect<Array>("expected an array").size();
}

Decoder Decoder::element(std::size_t index) const {
  return {expect<Array>("expected an array").at(index), *this, {}, index};
}

const Dictionary& Decoder::members() const {
  return expect<Dictionary>("expected an object");
}

Decoder Decoder::member(std::string_view key) const {
  const auto found = members().find(key);
  if (found == members().end()) {
    // This decoder exists only to put the missing key at the end of the path. The enclosing object
    // fills in for the value that is not there.
    Decoder(value_, *this, key, 0).fail(keyNotFound, "the key is required");
  }
  // The view is taken from the tree's own key, so it does not depend on how long the caller's
  // `key` lives.
  return {found->second, *this, found->first, 0};
}

std::optional<Decoder> Decoder::optionalMember(std::string_view key) const {
  const auto found = members().find(key);
  if (found == members().end() || found->second.isNull()) {
    return std::nullopt;
  }
  return Decoder(found->second, *this, found->first, 0);
}

// Builds the path from the root down by recursion. For element 2 of the array `a`, then its member
// `b`, it grows from nothing to `a`, `a[2]` and `a[2].b`.
std::string Decoder::keyPath() const {
  if (parent_ == nullptr) {
    return {};
  }
  std::string path = parent_->keyPath();
  if (key_.empty()) {
    return path.append("[").append(std::to_string(index_)).append("]");
  }
  return path.append(path.empty() ? "" : ".").append(key_);
}

void Decoder::fail(CodingError::Kind kind, std::string_view detail) const {
  throw CodingError(kind, keyPath(), detail);
}

}  // namespace lumetric::coding
