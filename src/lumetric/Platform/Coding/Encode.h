#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lumetric/Platform/Base/TypeList.h"
#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/Coding/Codable.h"
#include "lumetric/Platform/Coding/CodingError.h"
#include "lumetric/Platform/Coding/CustomCoding.h"
#include "lumetric/Platform/Coding/Fields.h"
#include "lumetric/Platform/Coding/JSONWriter.h"

namespace lumetric {
namespace coding {

template <class T>
void encode(JSONWriter& writer, const T& value);

namespace detail {

struct FieldEncoder {
  JSONWriter& writer;

  template <class Field>
  void operator()(std::string_view name, const Field& field) const {
    writer.declaredKey(name);
    encode(writer, field);
  }

  /// An absent field is left out, never written as null.
  template <class Field>
  void operator()(std::string_view name, const std::optional<Field>& field) const {
    if (field) {
      (*this)(name, *field);
    }
  }
};

}  // namespace detail

/// Writes `value` as the writer's next value.
template <class T>
void encode(JSONWriter& writer, const T& value) {
  if constexpr (CustomCoded<T>) {
    CustomCoding<T>::encode(writer, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.string(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    writer.boolean(value);
  } else if constexpr (OneOf<T, float, double>) {
    writer.real(value);
  } else if constexpr (Integer<T>) {
    writer.integer(value);
  } else if constexpr (ValueEnum<T>) {
    requireUnnumberedCases<T>();
    writer.declaredName(rawValue(value));
  } else if constexpr (std::is_same_v<T, Value>) {
    writer.value(value);
  } else if constexpr (isInstanceOf<T, std::vector>) {
    writer.beginArray();
    for (const auto& element : value) {
      encode(writer, element);
    }
    writer.endArray();
  } else if constexpr (Aggregate<T>) {
    writer.beginObject();
    forEachField(value, detail::FieldEncoder{writer});
    writer.endObject();
  } else {
    refuse<T>();
  }
}

}  // namespace coding

/// The compact JSON text of a record, a value enum, an event's `Model` or a `Value`, with keys in
/// declaration order. Throws a `CodingError` for a value that JSON cannot hold.
template <class T>
[[nodiscard]] std::string encodeJSON(const T& value) {
  coding::JSONWriter writer;
  coding::encode(writer, value);
  return writer.take();
}

}  // namespace lumetric
