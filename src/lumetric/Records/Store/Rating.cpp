#include "lumetric/Records/Store/Rating.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "lumetric/Platform/Coding/Decoder.h"
#include "lumetric/Platform/Coding/JSONWriter.h"

namespace lumetric {
namespace {

constexpr std::string_view key = "rawValue";

// Both tables are indexed by the case.
constexpr auto words = std::to_array<std::string_view>({"unknown", "1", "2", "3", "4", "5"});
constexpr std::array fractions{0.0F, 0.2F, 0.4F, 0.6F, 0.8F, 1.0F};
static_assert(words.size() == coding::caseNames<Rating>.size() && fractions.size() == words.size());

}  // namespace

Rating ratingFromFraction(float fraction) {
  for (std::size_t stars = 0; stars < fractions.size(); ++stars) {
    if (fraction == fractions[stars]) {
      return static_cast<Rating>(stars);
    }
  }
  return Rating::unknown;
}

RatingCodingError::RatingCodingError(std::string keyPath)
    : CodingError(Kind::dataCorrupted, std::move(keyPath), "the string names no rating") {}

void coding::CustomCoding<Rating>::encode(JSONWriter& writer, const Rating& value) {
  const auto stars = static_cast<std::size_t>(value);
  if (stars >= words.size()) {
    writer.fail("the value is no rating");
  }
  writer.beginObject();
  writer.declaredKey(key);
  writer.declaredName(words[stars]);
  writer.endObject();
}

Rating coding::CustomCoding<Rating>::decode(const Decoder& decoder) {
  const Decoder word = decoder.member(key);
  const std::size_t stars = indexOf(word.string(), words);
  if (stars == words.size()) {
    throw RatingCodingError(word.keyPath());
  }
  return static_cast<Rating>(stars);
}

}  // namespace lumetric
