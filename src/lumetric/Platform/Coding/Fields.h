#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lumetric/Platform/Base/TypeList.h"
#include "lumetric/Platform/Coding/Names.h"

// The fields of a plain struct, found by the compiler: their number by trying initialisers, the
// fields themselves by a structured binding, and their names from their addresses.
namespace lumetric::coding {

/// `std::array` and its like: a structured binding gives their elements, which have no names.
template <class T>
concept TupleLike = requires {
  std::tuple_size<T>::value;
};

/// A struct with public fields and no constructors.
template <class T>
concept Aggregate = std::is_class_v<T> && std::is_aggregate_v<T> && !TupleLike<T>;

namespace detail {

struct AnyField {
  template <class T>
  operator T() const;
};

template <class Derived>
struct AnyBaseOf {
  template <class T, std::enable_if_t<std::is_base_of_v<T, Derived>, int> = 0>
  operator T() const;
};

template <class T, class... Fields>
concept InitializableFrom = requires {
  T{Fields{}...};
};

/// A base class takes the first initialiser. So does a field that can be made from anything at all.
template <class T>
concept HasBase = InitializableFrom<T, AnyBaseOf<T>> && !InitializableFrom<T, AnyBaseOf<AnyField>>;

/// The elements of a C array take an initialiser each, as if they were fields. A pair of braces in
/// the place of the first takes them all, and leaves too few places for those `After`.
template <class T, class... Before, class... After>
constexpr bool hasArray(TypeList<Before...> /*before*/, TypeList<AnyField, After...> /*rest*/) {
  if constexpr (sizeof...(After) == 0) {
    return false;
  } else if constexpr (requires { T{Before{}..., {}, After{}...}; }) {
    return hasArray<T>(TypeList<Before..., AnyField>(), TypeList<After...>());
  } else {
    return requires {
      T{Before{}..., {}};
    };
  }
}

inline constexpr std::size_t mostFields = 32;  // As many as the bindings below take.

// A field without a default value rules out the counts that stop short of it, so the right count
// is the first that works and whose successor does not.
template <class T, class... Fields>
constexpr std::size_t countFields() {
  constexpr std::size_t count = sizeof...(Fields);
  if constexpr (count > mostFields) {
    static_assert(count <= mostFields, "A struct has at most 32 fields, none of them a C array");
    return 0;
  } else if constexpr (!InitializableFrom<T, Fields...> ||
                       InitializableFrom<T, Fields..., AnyField>) {
    return countFields<T, Fields..., AnyField>();
  } else if constexpr (count == 0) {
    static_assert(std::is_empty_v<T>, "The first field of this struct has no JSON form");
    return 0;
  } else {
    static_assert(!HasBase<T>,
                  "A struct with a base class has no JSON form: make the base a field");
    static_assert(!hasArray<T>(TypeList<>(), TypeList<Fields...>()),
                  "A field that is a C array has no JSON form: use a std::vector");
    return count;
  }
}

template <std::size_t Count>
struct Binding;

#define LUMETRIC_BINDING(count, ...)                                       \
  template <>                                                              \
  struct Binding<count> {                                                  \
    static constexpr decltype(auto) apply(auto& object, auto&& function) { \
      auto& [__VA_ARGS__] = object;                                        \
      return function(__VA_ARGS__);                                        \
    }                                                                      \
  }
#define LUMETRIC_EIGHT(x) x##1, x##2, x##3, x##4, x##5, x##6, x##7, x##8
#define LUMETRIC_NEXT_EIGHT_BINDINGS(count, ...)                               \
  LUMETRIC_BINDING(count + 1, __VA_ARGS__ __VA_OPT__(, ) a);                   \
  LUMETRIC_BINDING(count + 2, __VA_ARGS__ __VA_OPT__(, ) a, b);                \
  LUMETRIC_BINDING(count + 3, __VA_ARGS__ __VA_OPT__(, ) a, b, c);             \
  LUMETRIC_BINDING(count + 4, __VA_ARGS__ __VA_OPT__(, ) a, b, c, d);          \
  LUMETRIC_BINDING(count + 5, __VA_ARGS__ __VA_OPT__(, ) a, b, c, d, e);       \
  LUMETRIC_BINDING(count + 6, __VA_ARGS__ __VA_OPT__(, ) a, b, c, d, e, f);    \
  LUMETRIC_BINDING(count + 7, __VA_ARGS__ __VA_OPT__(, ) a, b, c, d, e, f, g); \
  LUMETRIC_BINDING(count + 8, __VA_ARGS__ __VA_OPT__(, ) a, b, c, d, e, f, g, h)

LUMETRIC_NEXT_EIGHT_BINDINGS(0, );
LUMETRIC_NEXT_EIGHT_BINDINGS(8, LUMETRIC_EIGHT(x));
LUMETRIC_NEXT_EIGHT_BINDINGS(16, LUMETRIC_EIGHT(x), LUMETRIC_EIGHT(y));
LUMETRIC_NEXT_EIGHT_BINDINGS(24, LUMETRIC_EIGHT(x), LUMETRIC_EIGHT(y), LUMETRIC_EIGHT(z));

#undef LUMETRIC_NEXT_EIGHT_BINDINGS
#undef LUMETRIC_EIGHT
#undef LUMETRIC_BINDING

template <>
struct Binding<0> {
  static constexpr decltype(auto) apply(auto& /*object*/, auto&& function) { return function(); }
};

}  // namespace detail

template <Aggregate T>
inline constexpr std::size_t fieldCount = detail::countFields<T>();

/// Calls `function` once, with all the fields of `object` as its arguments.
template <Aggregate T, class Function>
constexpr decltype(auto) applyToFields(T& object, Function&& function) {
  return detail::Binding<fieldCount<std::remove_const_t<T>>>::apply(object, function);
}

namespace detail {

// An object that is never built: only the addresses of its fields are taken, while compiling.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wundefined-internal"
#pragma clang diagnostic ignored "-Wundefined-var-template"
template <class T>
struct Unbuilt {
  T object;
};

template <class T>
extern const Unbuilt<T> unbuilt;
#else
template <class T>
union Unbuilt {
  constexpr Unbuilt() : nothing() {}
  constexpr ~Unbuilt() {}

  char nothing;
  T object;
};

template <class T>
inline constexpr Unbuilt<T> unbuilt;
#endif

struct Address {
  const void* field;
};

struct TakeAddresses {
  constexpr auto operator()(const auto&... fields) const {
    return std::array<Address, sizeof...(fields)>{Address{&fields}...};
  }
};

template <class T>
inline constexpr auto addresses = applyToFields(unbuilt<T>.object, TakeAddresses());

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

template <class T, std::size_t... Index>
constexpr auto nameFields(std::index_sequence<Index...> /*indices*/) {
  return namesOf<addresses<T>[Index]...>();
}

struct TakeTypes {
  template <class... Fields>
  TypeList<Fields...> operator()(const Fields&... /*fields*/) const {
    return {};
  }
};

}  // namespace detail

/// The names of a struct's fields, in declaration order.
template <Aggregate T>
inline constexpr auto fieldNames = detail::nameFields<T>(std::make_index_sequence<fieldCount<T>>());

/// Their types, as a `TypeList`.
template <Aggregate T>
using FieldTypes = decltype(applyToFields(std::declval<const T&>(), detail::TakeTypes()));

/// Calls `visit(name, field)` for each field of `object`, in declaration order.
template <Aggregate T, class Visitor>
constexpr void forEachField(T& object, Visitor visit) {
  applyToFields(object, [&](auto&... fields) {
    [[maybe_unused]] const std::string_view* name = fieldNames<std::remove_const_t<T>>.data();
    (visit(*name++, fields), ...);
  });
}

}  // namespace lumetric::coding
