#pragma once

#include "Support/RecordingProcessor.h"
#include "Support/TestClock.h"
#include "lumetric/Bridge/SharedBridges.h"

// Values that the tests of several families use, each with the JSON that it must become.
namespace lumetric::test::sample {

/// One minute before the test clock's start.
inline constexpr Date startTime = TestClock::start - std::chrono::minutes(1);
inline const JSON timedJSON = {{"startTime", TestClock::startMilliseconds - 60'000},
                               {"duration", 60'000}};

/// A book as the reporter builds it from its fields, with the fake delegate's pseudonyms.
inline const BridgedContentData bridgedContent{
    .contentID = "b1",
    .contentType = BridgedContentType::book,
    .contentPrivateID = "private-b1",
    .contentUserID = "user-b1",
    .contentAcquisitionType = BridgedContentAcquisitionType::storeBought,
    .contentSubType = std::nullopt,
    .contentLength = std::nullopt,
    .supplementalContentCount = 3,
    .seriesType = BridgedSeriesType::ordered,
    .productionType = BridgedProductionType::qvProduction};
inline const ContentData content = bridgedContent.nativeValue();
inline const JSON contentJSON = {{"contentID", "b1"},
                                 {"contentType", "book"},
                                 {"contentPrivateID", "private-b1"},
                                 {"contentUserID", "user-b1"},
                                 {"contentAcquisitionType", "storeBought"},
                                 {"supplementalContentCount", 3},
                                 {"seriesType", "ordered"},
                                 {"productionType", "qvProduction"}};

/// What the reporter builds from a `FakeAsset`.
inline const JSON assetJSON = {{"contentID", "a1"},
                               {"contentType", "audiobook"},
                               {"contentPrivateID", "private-a1"},
                               {"contentUserID", "user-a1"},
                               {"contentAcquisitionType", "storeBought"},
                               {"productionType", "unknown"}};

inline const BridgedUpSellData upSell{
    BridgedUpSellLocation::NA, BridgedUpSellVariant::endOfBook, "v2"};
inline const JSON upSellJSON = {
    {"upSellLocation", "NA"}, {"upSellVariant", "endOfBook"}, {"upSellVariantVersion", "v2"}};

inline const BridgedDoNotDisturbData doNotDisturb{BridgedDoNotDisturbStatus::on,
                                                  BridgedDoNotDisturbStatus::off};
inline const JSON doNotDisturbJSON = {{"startStatus", "on"}, {"endStatus", "off"}};

}  // namespace lumetric::test::sample
