/*
 * Turns the library bridges into their records, by passing each list through `convertEach` with a
 * converter for its entries.
 */
#include "lumetric/Bridge/LibraryBridges.h"

#include <algorithm>
#include <iterator>

#include "lumetric/Bridge/Conversion.h"
#include "lumetric/Records/Coarsening.h"

namespace lumetric {
namespace {

// Takes a plain function pointer, from which both types are deduced; the result keeps the order
// and length of the input.
template <class Bridge, class Record>
std::vector<Record> convertEach(const std::vector<Bridge>& bridges,
                                Record (*convert)(const Bridge&)) {
  std::vector<Record> records;
  records.reserve(bridges.size());
  std::transform(bridges.begin(), bridges.end(), std::back_inserter(records), convert);
  return records;
}

CollectionIDData collectionEntry(const BridgedCollectionIDData& collection) {
  // Written out because the count has different names on the two sides, which `convertFields`
  // rejects. Saturating first keeps a count beyond the signed range from turning negative.
  return {.collectionID = collection.collectionID,
          .countPerCollection =
              coarsenedCount(saturate<std::int64_t>(collection.collectionMemberCount))};
}

LibraryItemTypeData libraryEntry(const BridgedLibraryItemTypeData& item) {
  // Written out because an absent `isSample` must become false, whereas `toNative` keeps an absent
  // value absent.
  return {.contentPrivateID = item.contentPrivateID,
          .contentUserID = item.contentUserID,
          .contentType = nativeValue(item.contentType),
          .contentID = item.contentID,
          .isSample = item.isSample && item.isSample->boolValue()};
}

}  // namespace

CollectionSummaryData BridgedCollectionSummaryData::nativeValue() const {
  return {convertEach(collectionSummary, collectionEntry)};
}

LibraryData BridgedLibraryData::nativeValue() const {
  return {convertEach(librarySummary, libraryEntry)};
}

ReadingNowData BridgedReadingNowData::nativeValue() const {
  return {convertEach(readingNowSummary,
                      convertFields<ReadingNowItemTypeData, BridgedReadingNowItemTypeData>)};
}

}  // namespace lumetric
