#include "lumetric/Bridge/ReaderBridges.h"

#include "lumetric/Bridge/Conversion.h"

namespace lumetric {

ReadingSessionData BridgedReadingSessionData::nativeValue() const {
  return convertFields<ReadingSessionData>(*this);
}

ReadingSettingsData BridgedReadingSettingsData::nativeValue() const {
  return convertFields<ReadingSettingsData>(*this);
}

}  // namespace lumetric
