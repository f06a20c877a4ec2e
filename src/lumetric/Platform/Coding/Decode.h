/*
 * Turns a JSON text into a C++ value, with the reader for each type chosen while compiling.
 * `decodeJSON` parses the text into a tree and gives its root to `decode`, which calls itself for
 * the elements of a vector and, through `FieldDecoder`, for the fields of a struct. Failures are
 * thrown, so a half-filled value is not returned.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lumetric/Platform/Base/TypeList.h"
#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/Coding/Codable.h"
#include "lumetric/Platform/Coding/CustomCoding.h"
#include "lumetric/Platform/Coding/Decoder.h"
#include "lumetric/Platform/Coding/Fields.h"

namespace lumetric {
namespace coding {

template <class T>
T decode(const Decoder& decoder);

namespace detail {

struct FieldDecoder {
  const Decoder& object;

  template <class Field>
  void operator()(std::string_view name, Field& field) const {
    field = decode<Field>(object.member(name));
  }

  // Overload resolution prefers this one for an optional field, as the more specialised. Without a
  // member the field stays as `T object{}` made it.
  template <class Field>
  void operator()(std::string_view name, std::optional<Field>& field) const {
    if (const std::optional<Decoder> member = object.optionalMember(name)) {
      field = decode<Field>(*member);
    }
  }
};

}  // namespace detail

/// Reads the value at the decoder's place as a `T`.
template <class T>
T decode(const Decoder& decoder) {
  // Tested first, so that a struct with its own coding is not read field by field.
  if constexpr (CustomCoded<T>) {
    return CustomCoding<T>::decode(decoder);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return decoder.string();
  } else if constexpr (std::is_same_v<T, bool>) {
    return decoder.boolean();
  } else if constexpr (std::is_same_v<T, float>) {
    return decoder.singlePrecision();
  } else if constexpr (std::is_same_v<T, double>) {
    return decoder.doublePrecision();
  } else if constexpr (Integer<T>) {
    using Limits = std::numeric_limits<T>;
    // The limits of `T` are the range allowed, so the cast cannot change the number: for a signed
    // char, 200 is refused because the highest is 127.
    return static_cast<T>(decoder.integer(Limits::min(), Limits::max()));
  } else if constexpr (ValueEnum<T>) {
    requireUnnumberedCases<T>();
    // The position of a name is its enum value only because the cases count from zero.
    return static_cast<T>(decoder.caseIndex(caseNames<T>));
  } else if constexpr (std::is_same_v<T, Value>) {
    return decoder.value();
  } else if constexpr (isInstanceOf<T, std::vector>) {
    T elements;
    for (std::size_t index = 0; index < decoder.elementCount(); ++index) {
      elements.push_back(decode<typename T::value_type>(decoder.element(index)));
    }
    return elements;
  } else if constexpr (Aggregate<T>) {
    T object{};
    forEachField(object, detail::FieldDecoder{decoder});
    return object;
  } else {
    refuse<T>();
  }
}

}  // namespace coding

/// Reads back what `encodeJSON` writes. Keys that name no field are ignored, and a missing or null
/// optional field is absent. Throws a `CodingError` for the first field that does not decode.
template <class T>
[[nodiscard]] T decodeJSON(std::string_view text) {
  // The tree needs a name here because decoders refer into it until `decode` returns.
  const Value tree = coding::parseJSON(text);
  return coding::decode<T>(coding::Decoder(tree));
}

}  // namespace lumetric
