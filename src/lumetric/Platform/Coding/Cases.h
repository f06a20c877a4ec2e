#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lumetric/Platform/Coding/Names.h"

namespace lumetric {
namespace coding {
namespace detail {

/// A number that is no case is printed as a number.
template <class Enum, std::size_t Index = 0>
constexpr std::size_t countCases() {
  if constexpr (isDigit(lastWord(signatureForValue<static_cast<Enum>(Index)>()).front())) {
    return Index;
  } else {
    return countCases<Enum, Index + 1>();
  }
}

template <class Enum, std::size_t... Index>
constexpr auto nameCases(std::index_sequence<Index...> /*indices*/) {
  return std::array{nameIn<signatureForValue<static_cast<Enum>(Index)>>...};
}

}  // namespace detail

/// The names of an `enum class` whose cases count up from 0, in declaration order.
template <class Enum>
inline constexpr auto caseNames =
    detail::nameCases<Enum>(std::make_index_sequence<detail::countCases<Enum>()>());

/// The position of `name` in `names`; their count if it is not among them.
constexpr std::size_t indexOf(std::string_view name, const auto& names) {
  std::size_t index = 0;
  while (index < names.size() && names[index] != name) {
    ++index;
  }
  return index;
}

}  // namespace coding

/// An enum whose raw values are its cases' names. (A bridged enum is over `std::int64_t`, and its
/// raw values are its codes.)
template <class Enum>
concept ValueEnum = std::is_enum_v<Enum> && std::is_same_v < std::underlying_type_t<Enum>,
int > ;

/// The word that stands for a case on the wire; empty for a value that is no case.
template <ValueEnum Enum>
[[nodiscard]] constexpr std::string_view rawValue(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < coding::caseNames<Enum>.size() ? coding::caseNames<Enum>[index] : "";
}

/// The case with exactly this raw value, if there is one.
template <ValueEnum Enum>
[[nodiscard]] constexpr std::optional<Enum> fromRawValue(std::string_view rawValue) {
  const std::size_t index = coding::indexOf(rawValue, coding::caseNames<Enum>);
  if (index == coding::caseNames<Enum>.size()) {
    return std::nullopt;
  }
  return static_cast<Enum>(index);
}

}  // namespace lumetric
