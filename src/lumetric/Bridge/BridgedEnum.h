#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Names the value enum that a bridged enum stands for. The macros below specialise it.
template <class Bridged>
struct Mirror {};

/// An enum of integer codes, whose cases stand for the cases of the same name in a value enum.
template <class Bridged>
concept BridgedEnum = requires {
  typename Mirror<Bridged>::Native;
};

/// Declares that `Bridged` has exactly the cases of `Native`, in the same order.
#define LUMETRIC_MIRRORS(Bridged, TheNative)                                \
  LUMETRIC_MIRRORS_SOME(Bridged, TheNative);                                \
  static_assert(coding::caseNames<Bridged> == coding::caseNames<TheNative>, \
                #Bridged " must list the cases of " #TheNative " in their order")

/// Declares that `Bridged` has some of the cases of `Native`, in an order of its own.
#define LUMETRIC_MIRRORS_SOME(Bridged, TheNative)                               \
  template <>                                                                   \
  struct Mirror<Bridged> {                                                      \
    using Native = TheNative;                                                   \
  };                                                                            \
  static_assert(std::is_same_v<std::underlying_type_t<Bridged>, std::int64_t>); \
  static_assert(hasOnlyNativeCases<Bridged>(), #Bridged " has a case that " #TheNative " lacks")

template <class Bridged>
constexpr bool hasOnlyNativeCases() {
  const auto& names = coding::caseNames<Bridged>;
  return std::all_of(names.begin(), names.end(), [](std::string_view name) {
    return fromRawValue<typename Mirror<Bridged>::Native>(name).has_value();
  });
}

template <BridgedEnum Bridged>
[[nodiscard]] constexpr std::int64_t rawValue(Bridged code) {
  return static_cast<std::int64_t>(code);
}

/// The case with this code, if there is one.
template <BridgedEnum Bridged>
[[nodiscard]] constexpr std::optional<Bridged> fromRawValue(std::int64_t code) {
  if (static_cast<std::uint64_t>(code) >= coding::caseNames<Bridged>.size()) {
    return std::nullopt;
  }
  return static_cast<Bridged>(code);
}

/// The case that `code` stands for. A code outside its enum becomes `unknown`.
template <BridgedEnum Bridged, class Native = typename Mirror<Bridged>::Native>
[[nodiscard]] constexpr Native nativeValue(Bridged code) {
  if (!fromRawValue<Bridged>(rawValue(code))) {
    return Native::unknown;
  }
  return *fromRawValue<Native>(coding::caseNames<Bridged>[static_cast<std::size_t>(code)]);
}

/// The code of `value`; that of `unknown` if it has none.
template <BridgedEnum Bridged>
[[nodiscard]] constexpr Bridged bridgedValue(typename Mirror<Bridged>::Native value) {
  const std::size_t code = coding::indexOf(rawValue(value), coding::caseNames<Bridged>);
  return code < coding::caseNames<Bridged>.size() ? static_cast<Bridged>(code) : Bridged::unknown;
}

}  // namespace lumetric
