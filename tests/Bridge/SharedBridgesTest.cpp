/*
 * Checks that objects made through the runtime's initialisers turn into the right native records,
 * by comparing the JSON that those encode to. `create` builds an object from a class name, a
 * selector and its arguments; `recordOf` then reads it as a bridge type, converts it and encodes
 * the result. The enum test skips the objects and calls the conversions directly, with codes
 * inside and outside the range.
 */
#include <cmath>

#include "Support/EmitFixture.h"
#include "lumetric/Bridge/Conversion.h"
#include "lumetric/Platform/Coding/Encode.h"
#include "lumetric/Records/DoNotDisturbData.h"

namespace lumetric::test {
namespace {

template <class Bridge>
std::string recordOf(const Value& object) {
  return encodeJSON(runtime::fromValue<Bridge>(object).nativeValue());
}

// Arguments go by position: the array must follow the order in which the selector names them.
Value content(const Array& arguments) {
  return create(
      "LMContentData",
      "initWithContentID:contentType:contentPrivateID:contentUserID:contentAcquisitionType:"
      "contentSubType:contentLength:supplementalContentCount:seriesType:productionType:",
      arguments);
}

TEST(BridgedEnums, CodesOutsideTheEnumBecomeUnknownWhereverThatIs) {
  // 7 lies just past manga, which is 6. The last code would pass as 1 if it were cut to 32 bits,
  // so the whole 64-bit value has to be looked at.
  for (const std::int64_t code :
       {std::int64_t{7}, std::int64_t{-1}, INT64_MIN, (std::int64_t{1} << 32) + 1}) {
    EXPECT_EQ(fromRawValue<BridgedTabType>(code), std::nullopt);
    EXPECT_EQ(nativeValue(static_cast<BridgedTabType>(code)), TabType::unknown);
    EXPECT_EQ(nativeValue(static_cast<BridgedMessageType>(code)), MessageType::unknown);
    // The series type converts to an optional, so a bad code gives no value here instead of an
    // unknown case.
    EXPECT_EQ(nativeValue(static_cast<BridgedSeriesType>(code)), std::nullopt);
  }
  EXPECT_EQ(fromRawValue<BridgedTabType>(6), BridgedTabType::manga);
  EXPECT_EQ(nativeValue(static_cast<BridgedMessageType>(0)), MessageType::inLineBubble);
}

TEST(SharedBridges, ContentConvertsItsCodesNumbersAndSubType) {
  const Value fixedLayout = create("LMContentSubType", "fixedLayout");
  // Two subtypes made alike are still unequal, so a subtype can't be recognised by comparing it
  // with a fresh one.
  EXPECT_NE(fixedLayout, create("LMContentSubType", "fixedLayout"));

  // Numbers are fitted to 32 bits: 1e30 is held at the maximum, 2147483647, and NaN becomes 0.
  EXPECT_EQ(
      recordOf<BridgedContentData>(content({"b", 5, "p", "u", 2, fixedLayout, 1e30, NAN, 1, 2})),
      R"({"contentID":"b","contentType":"FLA","contentPrivateID":"p","contentUserID":"u",)"
      R"("contentAcquisitionType":"nonStoreBought","contentSubType":"fixedlayout",)"
      R"("contentLength":2147483647,"supplementalContentCount":0,"seriesType":"nonSeries",)"
      R"("productionType":"nonQVProduction"})");
  // Absent IDs are encoded as empty strings, while an absent subtype, absent numbers and series
  // code 0 leave their fields out. The unlisted content type 99 becomes "unknown".
  EXPECT_EQ(recordOf<BridgedContentData>(content({{}, 99, {}, {}, 0, {}, {}, {}, 0, 0})),
            R"({"contentID":"","contentType":"unknown","contentPrivateID":"","contentUserID":"",)"
            R"("contentAcquisitionType":"unknown","productionType":"unknown"})");
}

TEST(SharedBridges, TheOthersTakeTheirFieldsInOrder) {
  const Value link =
      create("LMLinkData",
             "initWithPreviousSectionID:previousSectionName:previousContentID:linkActionType:"
             "previousSeriesID:previousGenreID:previousCollectionID:previousAuthorID:"
             "previousFlowcaseID:previousBrickID:",
             {"s", {}, "c", 5, {}, {}, {}, {}, {}, "b"});
  // Only the fields that were given appear. The first and the last argument are both set, so a
  // shift in the order would show.
  EXPECT_EQ(recordOf<BridgedLinkData>(link),
            R"({"previousSectionID":"s","previousContentID":"c","linkActionType":"follow",)"
            R"("previousBrickID":"b"})");

  const Value notification =
      create("LMNotificationData",
             "initWithNotificationContentID:notificationID:notificationType:recoType:goalType:"
             "titleCode:title:messageCode:message:",
             {Array(), "n", 3, 4, 2, {}, "t", {}, {}});
  // An empty array is kept as `[]`, unlike an absent value such as the title code, whose field is
  // left out.
  EXPECT_EQ(
      recordOf<BridgedNotificationData>(notification),
      R"({"notificationContentID":[],"notificationID":"n","notificationType":"unifiedMessage",)"
      R"("recoType":"previousPurchase","goalType":"devidGoal","title":"t"})");

  const Value upSell =
      create("LMUpSellData", "initWithLocation:variant:variantVersion:", {1, 2, "v2"});
  EXPECT_EQ(recordOf<BridgedUpSellData>(upSell), sample::upSellJSON.dump());
  EXPECT_EQ(runtime::send(upSell, "variant").value, 2);
  EXPECT_EQ(runtime::send(upSell, "variantVersion").value, "v2");

  const Value focus = create("LMDoNotDisturbData", "initWithStartStatus:endStatus:", {1, 2});
  EXPECT_EQ(encodeJSON(convertFields<DoNotDisturbData>(
                runtime::fromValue<BridgedDoNotDisturbData>(focus))),
            sample::doNotDisturbJSON.dump());
}

}  // namespace
}  // namespace lumetric::test
