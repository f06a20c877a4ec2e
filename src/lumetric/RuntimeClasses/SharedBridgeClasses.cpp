/*
 * Registers the bridge records that are used across areas: content, do-not-disturb, links,
 * notifications, up-sells and widgets. Most have just a memberwise initializer, so a caller by
 * name fills them once and hands them to an emit or a push.
 */
#include "lumetric/Bridge/SharedBridges.h"
#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerSharedBridgeClasses(runtime::Registry& registry) {
  registry.add<BridgedContentData>("LMContentData")
      .memberwiseInitializer(
          "initWithContentID:contentType:contentPrivateID:contentUserID:contentAcquisitionType:"
          "contentSubType:contentLength:supplementalContentCount:seriesType:productionType:");

  // There is no initializer here: a caller picks one of four ready values through a class method
  // instead of passing a code.
  registry.add<BridgedContentSubType>("LMContentSubType")
      .classMethod("unknown", &BridgedContentSubType::unknown)
      .classMethod("rmt", &BridgedContentSubType::rmt)
      .classMethod("fixedLayout", &BridgedContentSubType::fixedLayout)
      .classMethod("traditional", &BridgedContentSubType::traditional);

  registry.add<BridgedDoNotDisturbData>("LMDoNotDisturbData")
      .memberwiseInitializer("initWithStartStatus:endStatus:");

  registry.add<BridgedLinkData>("LMLinkData")
      .memberwiseInitializer(
          "initWithPreviousSectionID:previousSectionName:previousContentID:linkActionType:"
          "previousSeriesID:previousGenreID:previousCollectionID:previousAuthorID:"
          "previousFlowcaseID:previousBrickID:");

  registry.add<BridgedNotificationData>("LMNotificationData")
      .memberwiseInitializer(
          "initWithNotificationContentID:notificationID:notificationType:recoType:goalType:"
          "titleCode:title:messageCode:message:");

  // All three parts can be read back by name as well as set, unlike the other memberwise records
  // here.
  registry.add<BridgedUpSellData>("LMUpSellData")
      .memberwiseInitializer("initWithLocation:variant:variantVersion:")
      .method("location", &BridgedUpSellData::location)
      .method("variant", &BridgedUpSellData::variant)
      .method("variantVersion", &BridgedUpSellData::variantVersion);

  // The parts follow the order of the fields in `WidgetData`: family, display mode, then the two
  // exposure flags. As both flags are of the same type, swapping them would go unnoticed by the
  // compiler.
  registry.add<BridgedWidgetData>("LMWidgetData")
      .memberwiseInitializer("initWithWidgetFamily:displayMode:isContentExposed:isStreakExposed:");
}

}  // namespace lumetric
