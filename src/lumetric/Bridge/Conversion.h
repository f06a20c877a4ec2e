#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

#include "lumetric/Bridge/BridgedEnum.h"
#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Platform/Base/Saturate.h"
#include "lumetric/Platform/Base/TypeList.h"
#include "lumetric/Platform/Coding/Fields.h"

// A bridge record is a struct with the fields of a data record, in the types that the object
// runtime can pass. Here they are turned back.
namespace lumetric {

/// A bridge's field as the record's field type `To`: a code becomes its case, a number object or an
/// integer of another width the nearest number that fits, a bridge its record; likewise inside an
/// optional or a vector.
template <class To, class From>
[[nodiscard]] To toNative(const From& from) {
  if constexpr (std::same_as<To, From>) {
    return from;
  } else if constexpr (isInstanceOf<From, std::optional>) {
    static_assert(isInstanceOf<To, std::optional>, "An absent value needs an optional field");
    return from ? toNative<To>(*from) : std::nullopt;
  } else if constexpr (std::is_enum_v<From>) {
    return nativeValue(from);
  } else if constexpr (isInstanceOf<To, std::optional>) {
    return toNative<typename To::value_type>(from);
  } else if constexpr (isInstanceOf<To, std::vector>) {
    To elements;
    elements.reserve(from.size());
    for (const auto& element : from) {
      elements.push_back(toNative<typename To::value_type>(element));
    }
    return elements;
  } else if constexpr (std::is_arithmetic_v<To>) {
    return Number(from).as<To>();
  } else {
    return from.nativeValue();
  }
}

namespace detail {

template <std::size_t Index, class First, class... Rest>
constexpr auto& nth(First& first, Rest&... rest) {
  if constexpr (Index == 0) {
    return first;
  } else {
    return nth<Index - 1>(rest...);
  }
}

template <class Record, class Bridge>
constexpr bool beginsWithFieldsOf() {
  const auto& ofBridge = coding::fieldNames<Bridge>;
  const auto& ofRecord = coding::fieldNames<Record>;
  return ofBridge.size() <= ofRecord.size() &&
         std::equal(ofBridge.begin(), ofBridge.end(), ofRecord.begin());
}

}  // namespace detail

/// The record whose fields are the bridge's, each through `toNative`. The two must have the same
/// field names in the same order; any further fields at the record's end stay absent.
template <class Record, class Bridge>
[[nodiscard]] Record convertFields(const Bridge& bridge) {
  static_assert(detail::beginsWithFieldsOf<Record, Bridge>(), "The field names do not match");

  Record record{};
  const auto convert = [&]<std::size_t... Index>(std::index_sequence<Index...>, auto&... to) {
    coding::applyToFields(bridge, [&](const auto&... from) {
      const auto assign = []<class To>(To& field, const auto& value) {
        field = toNative<To>(value);
      };
      (assign(detail::nth<Index>(to...), from), ...);
    });
  };
  coding::applyToFields(record, [&](auto&... to) {
    convert(std::make_index_sequence<coding::fieldCount<Bridge>>(), to...);
  });
  return record;
}

}  // namespace lumetric
