/*
 * Converts the engagement bridge to its record field by field, with codes becoming cases.
 */
#include "lumetric/Bridge/EngagementBridges.h"

#include "lumetric/Bridge/Conversion.h"

namespace lumetric {

NotificationEngagementData BridgedNotificationEngagementData::nativeValue() const {
  return convertFields<NotificationEngagementData>(*this);
}

}  // namespace lumetric
