#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Records/OdpSuggestionType.h"

namespace lumetric {

/// Lets a host note which kind of on-device suggestion, if any, brought a title up. It is no
/// record, and the library never sends it.
class ContextAssetInfoAnalytics {
 public:
  [[nodiscard]] static constexpr ContextAssetInfoAnalytics odp(OdpSuggestionType type) {
    return ContextAssetInfoAnalytics(type);
  }

  [[nodiscard]] static constexpr ContextAssetInfoAnalytics none() {
    return ContextAssetInfoAnalytics(std::nullopt);
  }

  /// What `odp` was given; absent for `none`.
  [[nodiscard]] constexpr std::optional<OdpSuggestionType> odpSuggestionType() const {
    return type_;
  }

 private:
  constexpr explicit ContextAssetInfoAnalytics(std::optional<OdpSuggestionType> type)
      : type_(type) {}

  std::optional<OdpSuggestionType> type_;
};

}  // namespace lumetric
