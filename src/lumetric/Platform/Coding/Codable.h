#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <cstdint>
#include <string_view>

#include "lumetric/Platform/Coding/Cases.h"

// What the encoder and the decoder accept. A type that they would code wrongly does not compile.
namespace lumetric::coding {

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// Not a character, which its reader would take for text, and nothing that `std::int64_t` cannot
/// hold.
template <class T>
concept Integer = OneOf<T, signed char, short, int, long, long long>;

/// The search is slow to compile. The catalogue makes it for the library's enums, so hosts need
/// not.
template <ValueEnum Enum>
constexpr void requireUnnumberedCases() {
  constexpr std::string_view signature = detail::signatureForType<Enum>();
  if constexpr (signature.find("= lumetric::") == std::string_view::npos) {
    static_assert(countsFromZero<Enum>(), "Leave the cases of an enum unnumbered");
  }
}

template <class T>
void refuse() {
  static_assert(OneOf<T>,
                "This type has no JSON form. A field is a std::string, a bool, a signed integer, a "
                "float, a double, an enum class over int, a Value, a plain struct or a std::vector "
                "of these, or a std::optional of any of them");
}

}  // namespace lumetric::coding
