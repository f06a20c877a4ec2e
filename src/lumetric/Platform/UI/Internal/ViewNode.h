#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lumetric/Platform/UI/View.h"

namespace lumetric::ui {

/// What an evaluation has to tell the modifiers. It is told once the tree has its new shape, since
/// their actions may look at it. It refers to the views that were evaluated.
struct EvaluationActions {
  struct Update {
    ViewModifier* modifier;
    const ViewOperation::Modifier* description;
  };

  void perform() const;

  std::vector<std::unique_ptr<ViewModifier>> removed;
  std::vector<Update> updated;
  std::vector<ViewModifier*> added;
};

/// One place in a view tree, with all that outlasts an evaluation.
class ViewNode {
 public:
  /// Matches `views` with the children by identifier, and evaluates each.
  void evaluateChildren(std::span<const View> views, EvaluationActions& actions);

  /// Tells the modifiers here and below where they are now.
  void reportGeometry();

  [[nodiscard]] std::shared_ptr<ViewNode> child(std::string_view id) const;
  [[nodiscard]] std::shared_ptr<ViewNode> firstChild() const;
  [[nodiscard]] const EnvironmentValues& environment() const { return environment_; }
  [[nodiscard]] std::vector<Overlay> overlays() const;

  Rect frame;
  Point scrollOffset;

 private:
  /// What a node's frame is measured from, and what clips it, in the coordinates of the tree.
  struct Space {
    Point origin;
    std::optional<Rect> clip;
  };

  void evaluate(const View& view, const EnvironmentValues& inherited, EvaluationActions& actions);
  void remove(EvaluationActions& actions);

  std::string id_;
  bool scrolls_ = false;
  EnvironmentValues environment_;
  Space space_;  // As the parent last reported it, so that a move need not start from the root.
  std::vector<std::unique_ptr<ViewModifier>> modifiers_;  // By layer; null for the other kinds.
  std::vector<std::shared_ptr<ViewNode>> children_;
};

}  // namespace lumetric::ui
