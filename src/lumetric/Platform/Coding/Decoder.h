#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lumetric/Platform/Base/Value.h"
#include "lumetric/Platform/Coding/CodingError.h"

namespace lumetric::coding {

/// The tree of a JSON text. Throws a data-corrupted error for a text that is not JSON, or that
/// nests absurdly deep.
[[nodiscard]] Value parseJSON(std::string_view text);

/// One place in a parsed tree. Each reader throws the `CodingError` for that place if the value is
/// not what it reads. A decoder must not outlive the tree or the decoder that it came from.
class Decoder {
 public:
  explicit Decoder(const Value& root) : value_(root) {}

  [[nodiscard]] const Value& value() const { return value_; }
  [[nodiscard]] const std::string& string() const;
  [[nodiscard]] bool boolean() const;
  [[nodiscard]] std::int64_t integer(std::int64_t lowest, std::int64_t highest) const;
  [[nodiscard]] float singlePrecision() const;
  [[nodiscard]] double doublePrecision() const;

  /// The position in `names` of the string here.
  [[nodiscard]] std::size_t caseIndex(std::span<const std::string_view> names) const;

  [[nodiscard]] std::size_t elementCount() const;
  [[nodiscard]] Decoder element(std::size_t index) const;

  [[nodiscard]] const Dictionary& members() const;
  [[nodiscard]] Decoder member(std::string_view key) const;

  /// Absent when the key is missing or its value is null.
  [[nodiscard]] std::optional<Decoder> optionalMember(std::string_view key) const;

  [[nodiscard]] std::string keyPath() const;

 private:
  Decoder(const Value& value, const Decoder& parent, std::string_view key, std::size_t index)
      : value_(value), parent_(&parent), key_(key), index_(index) {}

  template <class Kind>
  const Kind& expect(std::string_view expectation) const;
  [[nodiscard]] Number number() const;
  [[noreturn]] void fail(CodingError::Kind kind, std::string_view detail) const;

  const Value& value_;
  const Decoder* parent_ = nullptr;
  std::string_view key_;  // Empty for an element of an array, which has its index_.
  std::size_t index_ = 0;
};

}  // namespace lumetric::coding
