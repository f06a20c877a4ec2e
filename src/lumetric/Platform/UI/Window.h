#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/UI/Size.h"

// What the library needs to know of the host's windows and screens. The host keeps these up to
// date from its own toolkit; the library only reads them, on the thread that calls it, which should
// be the main thread.
namespace lumetric::ui {

class ViewController;

/// A group of windows that comes to the foreground and leaves it as one.
struct WindowScene {
  enum class ActivationState { unattached = -1, foregroundActive, foregroundInactive, background };

  ActivationState activationState = ActivationState::foregroundActive;
};

struct Window {
  Size bounds;
  std::shared_ptr<ViewController> rootViewController;
  std::shared_ptr<WindowScene> windowScene;
};

/// The toolkit's view that a view controller shows.
struct LoadedView {
  std::weak_ptr<Window> window;
};

/// One screen of the host, or a part of one.
class ViewController : public virtual Object {
 public:
  /// Null while the view has not been loaded. Asking must not load it.
  [[nodiscard]] virtual std::shared_ptr<LoadedView> viewIfLoaded() const { return nullptr; }
};

}  // namespace lumetric::ui
