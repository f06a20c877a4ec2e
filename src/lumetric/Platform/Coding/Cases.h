#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <array>
#include <concepts>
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
constexpr bool endsInCase(std::string_view signature) {
  return !isDigit(lastWord(signature).front());
}

template <class Enum, int Index = 0>
constexpr int countCases() {
  if constexpr (endsInCase(signatureForValue<static_cast<Enum>(Index)>())) {
    return countCases<Enum, Index + 1>();
  } else {
    return Index;
  }
}

template <class Enum, int... Index>
constexpr auto nameCases(std::integer_sequence<int, Index...> /*indices*/) {
  return namesOf<static_cast<Enum>(Index)...>();
}

template <class Enum, int Lowest, int... Offset>
constexpr int countCasesFrom(std::integer_sequence<int, Offset...> /*offsets*/) {
  int count = 0;
  for (const char* signature : {signatureForValue<static_cast<Enum>(Lowest + Offset)>()...}) {
    count += endsInCase(signature) ? 1 : 0;
  }
  return count;
}

}  // namespace detail

/// Whether the cases count up from 0 without a gap. Each number has to be tried, so only those from
/// -16 to 1023 are; a case beyond them fails when it is encoded.
template <class Enum>
constexpr bool countsFromZero() {
  const int found = detail::countCasesFrom<Enum, -16>(std::make_integer_sequence<int, 16 + 1024>());
  return found > 0 && found == detail::countCases<Enum>();
}

/// The names of an `enum class` whose cases count up from 0, in declaration order.
template <class Enum>
inline constexpr auto caseNames =
    detail::nameCases<Enum>(std::make_integer_sequence<int, detail::countCases<Enum>()>());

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
concept ValueEnum = std::is_enum_v<Enum> && std::same_as<int, std::underlying_type_t<Enum>>;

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
