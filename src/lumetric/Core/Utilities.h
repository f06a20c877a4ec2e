#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "lumetric/Bridge/BridgedContentType.h"
#include "lumetric/Bridge/BridgedDeviceOrientation.h"
#include "lumetric/Bridge/BridgedUpSellLocation.h"
#include "lumetric/Bridge/BridgedUpSellVariant.h"
#include "lumetric/Bridge/Reader/BridgedBackgroundColor.h"
#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Services/Leafcore/LibraryContentInfo.h"
#include "lumetric/Records/Session/CellularRadioAccessTechnology.h"

namespace lumetric {

/// Turns facts of the host and the device into the codes of the analytics vocabulary. Each lookup
/// runs on the caller's thread, and gives `unknown` for what it does not know.
class Utilities : public virtual Object {
 public:
  /// The page colour of a reader theme, such as "FLThemePageSepia".
  [[nodiscard]] static BridgedBackgroundColor backgroundColor(std::string_view themeIdentifier);

  /// What carries the device's data now. On a cellular route it waits for the `Telephony` service.
  [[nodiscard]] static CellularRadioAccessTechnology cellularRadioAccessTechnology();

  [[nodiscard]] static BridgedContentType contentType(std::int64_t assetType);
  [[nodiscard]] static ContentType contentType(const leafcore::LibraryContentInfo& item);

  /// Whatever is not landscape counts as portrait. Call it on the main thread.
  [[nodiscard]] static BridgedDeviceOrientation deviceOrientationFromCurrentOrientation();

  // The words that the collector receives for these codes.
  [[nodiscard]] static std::string stringFromUpSellLocation(BridgedUpSellLocation location);
  [[nodiscard]] static std::string stringFromUpSellVariant(BridgedUpSellVariant variant);
};

}  // namespace lumetric
