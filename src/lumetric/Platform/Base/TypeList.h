#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric {

/// A list of types, for code that does something for each of them.
template <class... Types>
struct TypeList {};

/// The lists' types, one list after the other.
template <class... First, class... Second>
constexpr TypeList<First..., Second...> operator+(TypeList<First...>, TypeList<Second...>) {
  return {};
}

/// Whether `T` is made from `Template`, as `std::optional<int>` is from `std::optional`.
template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool isInstanceOf<Template<Arguments...>, Template> = true;

}  // namespace lumetric
