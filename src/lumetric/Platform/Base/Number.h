#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <cstdint>

#include "lumetric/Platform/Base/Saturate.h"

namespace lumetric {

/// A number object: a Boolean, an integer or a floating-point number, readable as any of them.
/// A value that does not fit saturates, a fraction truncates, and NaN read as an integer is 0.
class Number {
 public:
  enum class Kind { boolean, integer, floatingPoint };

  template <std::integral Integer>
  constexpr Number(Integer value)
      : Number(std::same_as<Integer, bool> ? Kind::boolean : Kind::integer,
               saturate<std::int64_t>(+value),
               static_cast<double>(value)) {}

  template <std::floating_point Real>
  constexpr Number(Real value)
      : Number(Kind::floatingPoint, saturate<std::int64_t>(value), static_cast<double>(value)) {}

  /// What the number was made from.
  [[nodiscard]] constexpr Kind kind() const { return kind_; }

  [[nodiscard]] constexpr bool boolValue() const { return real_ != 0; }
  [[nodiscard]] constexpr std::int32_t intValue() const { return saturate<std::int32_t>(integer_); }
  [[nodiscard]] constexpr std::int64_t integerValue() const { return integer_; }
  [[nodiscard]] constexpr double doubleValue() const { return real_; }
  [[nodiscard]] float floatValue() const;

  /// The number as the arithmetic type `T`, by the rules of the readers above.
  template <class T>
  [[nodiscard]] T as() const {
    if constexpr (std::same_as<T, bool>) {
      return boolValue();
    } else if constexpr (std::same_as<T, float>) {
      return floatValue();
    } else if constexpr (std::same_as<T, double>) {
      return doubleValue();
    } else {
      return saturate<T>(integer_);
    }
  }

  bool operator==(const Number&) const = default;

 private:
  constexpr Number(Kind kind, std::int64_t integer, double real)
      : kind_(kind), integer_(integer), real_(real) {}

  Kind kind_;
  std::int64_t integer_;
  double real_;
};

}  // namespace lumetric
