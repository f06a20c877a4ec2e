#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "lumetric/Platform/Runtime/Conversion.h"

// Turns a native function into one over `Value`s, by its signature alone.
namespace lumetric::runtime {

using Thunk = std::function<Result(const Array& arguments)>;

namespace detail {

template <class... Parameters>
using Plain = TypeList<std::remove_cvref_t<Parameters>...>;

template <class R, class... Parameters>
Plain<Parameters...> parametersOf(R (*)(Parameters...));

template <class R, class Class, class... Parameters>
Plain<Class, Parameters...> parametersOf(R (Class::*)(Parameters...));

template <class R, class Class, class... Parameters>
Plain<Class, Parameters...> parametersOf(R (Class::*)(Parameters...) const);

template <class Field, class Class, class = std::enable_if_t<!std::is_function_v<Field>>>
Plain<Class> parametersOf(Field Class::*);

template <class Lambda, class = decltype(&Lambda::operator())>
auto parametersOf(Lambda lambda) -> decltype(parametersOf(+lambda));

template <class... Types>
constexpr std::size_t countOf(TypeList<Types...> /*types*/) {
  return sizeof...(Types);
}

/// A wrong kind counts before a null, since then nothing at all may happen.
inline Status worstOf(std::initializer_list<Status> statuses) {
  for (const Status status : {Status::wrongArgumentKind, Status::nullArgument}) {
    if (std::find(statuses.begin(), statuses.end(), status) != statuses.end()) {
      return status;
    }
  }
  return Status::ok;
}

template <class Parameter>
void completeIfGiven(const Value& argument) {
  if constexpr (std::same_as<Parameter, Completion>) {
    if (!argument.isNull()) {
      fromValue<Completion>(argument)();
    }
  }
}

template <class Callable, class... Parameters, std::size_t... Index>
Result apply(Callable callable,
             const Array& arguments,
             TypeList<Parameters...> /*parameters*/,
             std::index_sequence<Index...> /*indices*/) {
  if (arguments.size() != sizeof...(Parameters)) {
    return {Status::wrongArgumentCount, {}};
  }
  const Status status = worstOf({check<Parameters>(arguments[Index])...});
  if (status == Status::nullArgument) {
    (completeIfGiven<Parameters>(arguments[Index]), ...);
  }
  if (status != Status::ok) {
    return {status, {}};
  }

  const auto run = [&] {
    return std::invoke(callable, fromValue<Parameters>(arguments[Index])...);
  };
  if constexpr (std::is_void_v<decltype(run())>) {
    run();
    return {Status::ok, {}};
  } else {
    return {Status::ok, toValue(run())};
  }
}

}  // namespace detail

/// The parameter types of a function, of a lambda without captures, or of a member (whose object
/// comes first).
template <class Callable>
using ParametersOf = decltype(detail::parametersOf(std::declval<Callable>()));

template <class Callable>
inline constexpr std::size_t parameterCount = detail::countOf(ParametersOf<Callable>());

template <class Callable, class... Parameters>
Thunk makeThunk(Callable callable, TypeList<Parameters...> parameters) {
  return [callable, parameters](const Array& arguments) {
    return detail::apply(callable, arguments, parameters, std::index_sequence_for<Parameters...>());
  };
}

}  // namespace lumetric::runtime
