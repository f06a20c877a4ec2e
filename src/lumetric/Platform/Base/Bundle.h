#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// What an application says about itself.
struct BundleInfo {
  std::optional<std::string> identifier = {};    ///< It also names the application's directories.
  std::optional<std::string> shortVersion = {};  ///< The release as users see it, such as "4.2".
  std::optional<std::string> version = {};       ///< The build number.
};

/// Service: the host application's identity. The default takes the program's name for its
/// identifier, and knows no versions. Most hosts only call `setMainBundle`.
class Bundle {
 public:
  virtual ~Bundle() = default;

  /// Asked on any thread.
  [[nodiscard]] virtual BundleInfo info() const = 0;

  static services::Slot<Bundle>& slot();
};

/// The present answer of the `Bundle` service.
[[nodiscard]] BundleInfo mainBundle();

/// Installs a `Bundle` that answers `info`. Call it before anything else of the library, since the
/// identifier decides where its files are.
void setMainBundle(BundleInfo info);

}  // namespace lumetric
