/*
 * Wraps a subtype in a class that always holds a case, so that absence is left to a surrounding
 * optional. The factories and `bridgeType` make the objects.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

#include "lumetric/Records/ContentSubType.h"

namespace lumetric {

/// `LMContentSubType`: a `ContentSubType` as an object, so that the object runtime can leave it
/// out.
class BridgedContentSubType {
 public:
  enum class BridgedContentSubTypeEnum { unknown, rmt, fixedLayout, traditional };

  static constexpr BridgedContentSubType unknown() { return {ContentSubType::unknown}; }
  static constexpr BridgedContentSubType rmt() { return {ContentSubType::rmt}; }
  static constexpr BridgedContentSubType fixedLayout() { return {ContentSubType::fixedlayout}; }
  static constexpr BridgedContentSubType traditional() { return {ContentSubType::traditional}; }

  [[nodiscard]] constexpr BridgedContentSubTypeEnum subTypeEnum() const {
    // The cast keeps the number and ignores the names, so both enums must list their cases in the
    // same order.
    return static_cast<BridgedContentSubTypeEnum>(subType_);
  }

  [[nodiscard]] constexpr ContentSubType nativeValue() const { return subType_; }

 private:
  friend constexpr BridgedContentSubType bridgeType(ContentSubType subType);

  // Must stay implicit: the factories and `bridgeType` return a braced case, which an explicit
  // constructor would reject.
  constexpr BridgedContentSubType(ContentSubType subType) : subType_(subType) {}

  ContentSubType subType_;
};

[[nodiscard]] constexpr BridgedContentSubType bridgeType(ContentSubType subType) {
  return {subType};
}

}  // namespace lumetric
