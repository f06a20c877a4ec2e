#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "lumetric/Platform/UI/ViewModifier.h"

namespace lumetric::ui {

/// Something to apply to a view with `|`. Each operation wraps all that stands to its left, so a
/// value that it puts in the environment is seen by the operations before it, and by the children.
class ViewOperation {
 public:
  using Transform = std::function<void(EnvironmentValues&)>;

  struct Modifier {
    const std::type_info* type;
    std::unique_ptr<ViewModifier> (*make)();
    std::function<void(ViewModifier&)> update;
  };

  /// A modifier's state belongs to its position among a view's layers. The empty layer holds the
  /// position of an operation that has nothing to do, so that the others keep their state.
  using Layer = std::variant<std::monostate, Transform, Modifier>;

  /// Leaves the view as it is.
  ViewOperation() : ViewOperation(Layer()) {}
  explicit ViewOperation(Layer layer) { layers_.push_back(std::move(layer)); }

  /// One operation that applies both.
  friend ViewOperation operator|(ViewOperation inner, const ViewOperation& outer);

  /// Innermost first.
  [[nodiscard]] const std::vector<Layer>& layers() const { return layers_; }

 private:
  std::vector<Layer> layers_;
};

/// The description of one of the host's views: a value that does nothing until a `ViewTree` is
/// updated with it.
///
///     ui::View("cover") | ui::onAppear(loadArtwork) | ui::environment(theme, "sepia")
class View {
 public:
  /// The `id` tells the view from its siblings, from one evaluation to the next. Name a cell after
  /// its content, not its index, or its state passes to whatever takes its position.
  explicit View(std::string id, std::vector<View> children = {});

  /// A view that clips its children to its frame, and moves them by its scroll offset.
  [[nodiscard]] static View scrolling(std::string id, std::vector<View> children);

  /// The view with the operation applied.
  friend View operator|(View view, const ViewOperation& operation);

 private:
  friend class ViewNode;

  std::string id_;
  std::vector<View> children_;
  bool scrolls_ = false;
  std::vector<ViewOperation::Layer> layers_;  // Innermost first.
};

}  // namespace lumetric::ui
