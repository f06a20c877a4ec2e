/*
 * Turns the shared bridge records into native ones through `convertFields`, except the up-sell
 * record, whose members have other names there: its two enums are converted and its version is
 * passed as it is.
 */
#include "lumetric/Bridge/SharedBridges.h"

#include "lumetric/Bridge/Conversion.h"

namespace lumetric {

ContentData BridgedContentData::nativeValue() const {
  return convertFields<ContentData>(*this);
}

LinkData BridgedLinkData::nativeValue() const {
  return convertFields<LinkData>(*this);
}

NotificationData BridgedNotificationData::nativeValue() const {
  return convertFields<NotificationData>(*this);
}

UpSellData BridgedUpSellData::nativeValue() const {
  return {.upSellLocation = lumetric::nativeValue(location),
          .upSellVariant = lumetric::nativeValue(variant),
          .upSellVariantVersion = variantVersion};
}

}  // namespace lumetric
