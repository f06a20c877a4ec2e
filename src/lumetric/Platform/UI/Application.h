#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Base/Services.h"
#include "lumetric/Platform/UI/Size.h"
#include "lumetric/Platform/UI/Window.h"

namespace lumetric::ui {

enum class Orientation {
  unknown,
  portrait,
  portraitUpsideDown,
  landscapeLeft,
  landscapeRight,
  faceUp,
  faceDown,
};

/// Service: the host's user interface. As it stands it describes a process that has none; a host
/// overrides what it knows.
class Application {
 public:
  virtual ~Application() = default;

  /// The window that the user is working in; null if there is none.
  [[nodiscard]] virtual std::shared_ptr<Window> keyWindow() const { return nullptr; }

  [[nodiscard]] virtual Size screenBounds() const { return {}; }
  [[nodiscard]] virtual Orientation deviceOrientation() const { return Orientation::unknown; }

  static services::Slot<Application>& slot();
};

}  // namespace lumetric::ui
