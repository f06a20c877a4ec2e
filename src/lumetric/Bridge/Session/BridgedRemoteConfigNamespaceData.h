/*
 * Carries one namespace's optional name and its optional lists of IDs, current and previous, and
 * converts them to the native record.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>
#include <vector>

#include "lumetric/Records/Session/RemoteConfigNamespaceData.h"

namespace lumetric {

/// `LMRemoteConfigNamespaceData`: the bridge of `RemoteConfigNamespaceData`. Only native code can
/// make one.
struct BridgedRemoteConfigNamespaceData {
  std::optional<std::string> name{};
  // An absent list and an empty one are different values here, and a list that is not given starts
  // absent.
  std::optional<std::vector<std::string>> treatmentIDs{};
  std::optional<std::vector<std::string>> segmentIDs{};
  std::optional<std::vector<std::string>> segmentSetIDs{};
  std::optional<std::vector<std::string>> previousTreatmentIDs{};
  std::optional<std::vector<std::string>> previousSegmentIDs{};
  std::optional<std::vector<std::string>> previousSegmentSetIDs{};

  [[nodiscard]] RemoteConfigNamespaceData nativeValue() const;
};

}  // namespace lumetric
