#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Platform/Coding/Cases.h"
#include "lumetric/Platform/Coding/CodingError.h"
#include "lumetric/Platform/Coding/CustomCoding.h"

namespace lumetric {

/// A number of stars. Unlike other enums it is sent as an object, with a digit in place of the
/// case's name: `{"rawValue":"4"}`.
enum class Rating { unknown, one, two, three, four, five };

/// The rating that is `fraction` of the full scale, at 0.2 a star. Nothing is rounded: any value
/// but those five is `unknown`.
[[nodiscard]] Rating ratingFromFraction(float fraction);

/// Thrown when the "rawValue" of a rating is neither "unknown" nor one of "1" to "5".
class RatingCodingError : public CodingError {
 public:
  enum class Reason { unknownValue };

  explicit RatingCodingError(std::string keyPath);

  [[nodiscard]] Reason reason() const { return Reason::unknownValue; }
};

template <>
struct coding::CustomCoding<Rating> {
  static void encode(JSONWriter& writer, const Rating& value);
  static Rating decode(const Decoder& decoder);
};

}  // namespace lumetric
