#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric::rivulet {

/// A focus (do-not-disturb) mode has started or ended.
struct FocusModeEvent {
  struct Body {
    bool isStarting;
  };

  std::optional<Body> eventBody{};
};

/// Service: the history of the user's focus modes. As it stands, it is empty.
class RVUserFocusComputedModeStream {
 public:
  virtual ~RVUserFocusComputedModeStream() = default;

  /// Absent if there is none. Asked on threads of the library, maybe on several at once.
  [[nodiscard]] virtual std::optional<FocusModeEvent> last() const { return std::nullopt; }

  static services::Slot<RVUserFocusComputedModeStream>& slot();
};

/// The present answer of the `RVUserFocusComputedModeStream` service.
[[nodiscard]] std::optional<FocusModeEvent> lastFocusModeEvent();

}  // namespace lumetric::rivulet
