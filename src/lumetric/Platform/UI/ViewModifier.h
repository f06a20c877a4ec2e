#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>

#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/UI/Environment.h"
#include "lumetric/Platform/UI/Geometry.h"

namespace lumetric::ui {

enum class Color { red, green };

/// A rectangle for the host to draw over a view, filling it.
struct Overlay {
  Color color;
  double opacity;
  bool allowsHitTesting;  ///< If false, touches pass through to the view.

  bool operator==(const Overlay&) const = default;
};

/// Behaviour attached to one place in a view tree. The tree makes it when the place first appears
/// and keeps it through every later evaluation, so its members are that place's state.
///
/// A subclass has an `update` function, which `ui::modifier` calls at each evaluation.
class ViewModifier : public Object {
 public:
  /// The place has entered the tree. This follows the first `update`.
  virtual void onAppear() {}

  /// The place has left the tree. Nothing follows.
  virtual void onDisappear() {}

  /// The view may have moved. It is also called after the view's appearance, and, with nothing left
  /// to be seen, before its disappearance. Scrolling calls nothing else, so it should be cheap.
  virtual void onGeometryChange(const Geometry& /*geometry*/) {}

  [[nodiscard]] virtual std::optional<Overlay> overlay() const { return std::nullopt; }

 protected:
  /// As of the latest evaluation, with the operations that were applied after this one.
  [[nodiscard]] const EnvironmentValues& environment() const { return environment_; }

 private:
  friend class ViewNode;

  EnvironmentValues environment_;
};

}  // namespace lumetric::ui
