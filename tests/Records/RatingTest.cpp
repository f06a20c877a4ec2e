#include <gtest/gtest.h>

#include "lumetric/Platform/Coding/Decode.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Records/Store/RatingData.h"

namespace lumetric::test {
namespace {

TEST(Rating, IsSentAsADigitButNamedByItsCase) {
  EXPECT_EQ(encodeJSON(RatingData{Rating::three}), R"({"rating":{"rawValue":"3"}})");
  EXPECT_EQ(fromRawValue<Rating>("three"), Rating::three);
  EXPECT_EQ(fromRawValue<Rating>("3"), std::nullopt);
  EXPECT_THROW((void)encodeJSON(static_cast<Rating>(6)), CodingError);
}

TEST(Rating, OnlyAWordThatIsNoRatingHasAnErrorOfItsOwn) {
  const auto failure = [](const std::string& rating) {
    try {
      return encodeJSON(decodeJSON<RatingData>(R"({"rating":)" + rating + "}"));
    } catch (const CodingError& error) {
      const std::string own = dynamic_cast<const RatingCodingError*>(&error) ? "own " : "";
      return own + std::string(rawValue(error.kind())) + " at " + error.keyPath();
    }
  };
  EXPECT_EQ(failure(R"({"rawValue":"three"})"), "own dataCorrupted at rating.rawValue");
  EXPECT_EQ(failure(R"({"rawValue":"0"})"), "own dataCorrupted at rating.rawValue");
  EXPECT_EQ(failure(R"({"rawValue":3})"), "typeMismatch at rating.rawValue");
  EXPECT_EQ(failure("{}"), "keyNotFound at rating.rawValue");
  EXPECT_EQ(failure(R"("3")"), "typeMismatch at rating");
}

}  // namespace
}  // namespace lumetric::test
