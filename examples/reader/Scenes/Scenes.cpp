#include "Scenes/Scenes.h"

namespace reader::scenes {

using namespace lumetric;

BridgedContentData title(const LMTracker& tracker, const std::string& id, BridgedContentType type) {
  return {.contentID = id,
          .contentType = type,
          .contentPrivateID = tracker.contentPrivateID(id).value_or(""),
          .contentUserID = tracker.contentUserID(id).value_or(""),
          .contentAcquisitionType = BridgedContentAcquisitionType::storeBought,
          .contentSubType = std::nullopt,
          .contentLength = std::nullopt,
          .supplementalContentCount = std::nullopt,
          .seriesType = BridgedSeriesType::nonSeries,
          .productionType = BridgedProductionType::unknown};
}

}  // namespace reader::scenes
