#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Base/TypeList.h"
#include "lumetric/Platform/Runtime/Runtime.h"

// How a native type and a `Value` stand for each other:
//
//   native type                          value                  null
//   bool, arithmetic, bridged enum       number                 is of the wrong kind
//   std::string, std::vector             string, array          is empty
//   std::optional, std::shared_ptr       as the type inside     is absent
//   Value                                itself                 is null
//   Number, Date, Dictionary             itself                 drops the call
//   std::function, Completion            Block                  drops the call
//   a class derived from Object          that object            drops the call
//   any other struct                     Boxed                  drops the call
namespace lumetric::runtime {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept Builtin = std::same_as<T, Number> || std::same_as<T, std::string> ||
    std::same_as<T, Date> || std::same_as<T, Dictionary>;

template <class T>
concept Callback = std::same_as<T, Completion> || isInstanceOf<T, std::function>;

/// The class of the object that carries a `T` which is none of `Value`'s own kinds.
template <class T>
using Carrier = std::conditional_t<Callback<T>,
                                   Block,
                                   std::conditional_t<std::derived_from<T, Object>, T, Boxed<T>>>;

template <class T>
Value toValue(T native) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(native);
  } else if constexpr (isInstanceOf<T, std::optional>) {
    return native ? toValue(*std::move(native)) : Value();
  } else if constexpr (isInstanceOf<T, std::vector>) {
    Array elements;
    for (auto& element : native) {
      elements.push_back(toValue(std::move(element)));
    }
    return elements;
  } else if constexpr (std::convertible_to<T, Value>) {
    return native;
  } else {
    return std::make_shared<Boxed<T>>(std::move(native));
  }
}

/// Whether `value` can be passed as a `T`: `ok`, `nullArgument` or `wrongArgumentKind`.
template <class T>
Status check(const Value& value) {
  const auto okIf = [](bool fits) { return fits ? Status::ok : Status::wrongArgumentKind; };

  if constexpr (std::same_as<T, Value>) {
    return Status::ok;
  } else if constexpr (Scalar<T>) {
    return okIf(value.as<Number>());
  } else if constexpr (std::same_as<T, std::string>) {
    return okIf(value.isNull() || value.as<std::string>());
  } else if constexpr (isInstanceOf<T, std::optional>) {
    return value.isNull() ? Status::ok : check<typename T::value_type>(value);
  } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
    return value.isNull() ? Status::ok : check<typename T::element_type>(value);
  } else if constexpr (isInstanceOf<T, std::vector>) {
    const auto fits = [](const Value& each) {
      return check<typename T::value_type>(each) == Status::ok;
    };
    const auto* array = value.as<Array>();
    return okIf(value.isNull() || (array && std::all_of(array->begin(), array->end(), fits)));
  } else if constexpr (Builtin<T>) {
    return value.isNull() ? Status::nullArgument : okIf(value.as<T>());
  } else {
    return value.isNull() ? Status::nullArgument : okIf(value.object<Carrier<T>>() != nullptr);
  }
}

/// The `T` that `value` stands for, which `check` has accepted. It may refer into `value`.
template <class T>
decltype(auto) fromValue(const Value& value) {
  if constexpr (std::same_as<T, Value>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(std::same_as<std::underlying_type_t<T>, std::int64_t>, "Pass the bridged enum");
    return static_cast<T>(value.as<Number>()->integerValue());
  } else if constexpr (Scalar<T>) {
    return value.as<Number>()->as<T>();
  } else if constexpr (std::same_as<T, std::string>) {
    return value.isNull() ? std::string() : std::string(*value.as<std::string>());
  } else if constexpr (isInstanceOf<T, std::optional>) {
    return value.isNull() ? T() : T(fromValue<typename T::value_type>(value));
  } else if constexpr (isInstanceOf<T, std::shared_ptr>) {
    return value.object<typename T::element_type>();
  } else if constexpr (isInstanceOf<T, std::vector>) {
    T elements;
    for (std::size_t index = 0; !value.isNull() && index < value.as<Array>()->size(); ++index) {
      elements.push_back(fromValue<typename T::value_type>((*value.as<Array>())[index]));
    }
    return elements;
  } else if constexpr (Builtin<T>) {
    return *value.as<T>();
  } else if constexpr (Callback<T>) {
    return T([block = value.object<Block>()](auto... arguments) {
      block->invoke({toValue(std::move(arguments))...});
    });
  } else if constexpr (std::derived_from<T, Object>) {
    return *value.object<T>();
  } else {
    return (value.object<Boxed<T>>()->value);
  }
}

/// A reference to an object that lives as long as the process.
template <std::derived_from<Object> Class>
std::shared_ptr<Class> unowned(Class& object) {
  return {std::shared_ptr<void>(), &object};
}

}  // namespace lumetric::runtime
