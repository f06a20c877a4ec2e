#pragma once

#include "lumetric/Platform/Base/Config.h"

namespace lumetric::coding {

class Decoder;
class JSONWriter;

/// Specialise this, beside the type, for one whose JSON does not follow from its declaration:
///
///     static void encode(JSONWriter& writer, const T& value);
///     static T decode(const Decoder& decoder);
template <class T>
struct CustomCoding {};

template <class T>
concept CustomCoded = requires(JSONWriter& writer, const T& value) {
  CustomCoding<T>::encode(writer, value);
};

}  // namespace lumetric::coding
