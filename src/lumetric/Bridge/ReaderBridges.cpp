/*
 * Turns the reader bridge records into native records: three pass through `convertFields`, while
 * the view record names each target field, since its own members are called differently there.
 */
#include "lumetric/Bridge/ReaderBridges.h"

#include "lumetric/Bridge/Conversion.h"

namespace lumetric {

ReadingSessionData BridgedReadingSessionData::nativeValue() const {
  return convertFields<ReadingSessionData>(*this);
}

ReadingSettingsData BridgedReadingSettingsData::nativeValue() const {
  return convertFields<ReadingSettingsData>(*this);
}

ViewData BridgedViewData::nativeValue() const {
  return {.viewType = lumetric::nativeValue(type),
          .viewAction = lumetric::nativeValue(action),
          .viewLocation = lumetric::nativeValue(location)};
}

MarkedData BridgedMarkedData::nativeValue() const {
  return convertFields<MarkedData>(*this);
}

}  // namespace lumetric
