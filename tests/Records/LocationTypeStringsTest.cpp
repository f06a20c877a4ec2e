#include <gmock/gmock.h>

#include "lumetric/Records/Engagement/LocationType.h"
#include "lumetric/Records/Engagement/LocationTypeStrings.h"

namespace lumetric::test {
namespace {

TEST(LocationTypeStrings, AreTheRawValuesOfTheirCases) {
  using enum LocationType;
  EXPECT_EQ(LMLocationTypePostReading, rawValue(postReading));
  EXPECT_EQ(LMLocationTypeFromReadingNowFinish, rawValue(fromReadingNowFinish));
  EXPECT_EQ(LMLocationTypeFromLibraryFinish, rawValue(fromLibraryFinish));
  EXPECT_EQ(LMLocationTypeFromAddToFinishCollection, rawValue(fromAddToFinishCollection));
}

}  // namespace
}  // namespace lumetric::test
