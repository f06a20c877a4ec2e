#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

#include "lumetric/Platform/Base/UserDefaults.h"

// What the build settings say about the main application, the same in each of its processes.
namespace lumetric::leaftools {

/// An application and its extensions.
struct LTAppGroup {
  std::string identifier;

  /// The main application's group.
  [[nodiscard]] static LTAppGroup readery();

  [[nodiscard]] UserDefaults userDefaults() const { return UserDefaults::suite(identifier); }
};

/// The identifier under which the user acknowledges the main application's privacy notice.
[[nodiscard]] std::string LTOnboardingReaderyBundleID();

}  // namespace lumetric::leaftools
