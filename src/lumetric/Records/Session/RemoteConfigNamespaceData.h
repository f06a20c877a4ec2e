#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

namespace lumetric {

/// The experiments of one remote-configuration namespace: those that the user is in now, and those
/// of the assignment before.
struct RemoteConfigNamespaceData {
  std::optional<std::string> name{};
  std::optional<std::vector<std::string>> treatmentIDs{};
  std::optional<std::vector<std::string>> segmentIDs{};
  std::optional<std::vector<std::string>> segmentSetIDs{};
  std::optional<std::vector<std::string>> previousTreatmentIDs{};
  std::optional<std::vector<std::string>> previousSegmentIDs{};
  std::optional<std::vector<std::string>> previousSegmentSetIDs{};
};

}  // namespace lumetric
