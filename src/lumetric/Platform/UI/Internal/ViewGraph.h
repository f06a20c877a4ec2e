#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "lumetric/Platform/UI/Internal/ViewNode.h"

namespace lumetric::ui {

/// The nodes of a `ViewTree`, and the order of the work on them. The host's actions run in the
/// middle of a pass over the nodes, so whatever they ask of the tree waits until the pass is over.
///
/// A caller holds a reference of its own, since an action may even destroy the tree.
class ViewGraph {
 public:
  /// `content` is the root view, or nothing.
  void update(std::vector<View> content);

  void batch(const std::function<void()>& changes);

  /// The node's frame or scroll offset is new.
  void didMove(ViewNode& node);

  [[nodiscard]] std::shared_ptr<ViewNode> root() const { return container_.firstChild(); }

 private:
  void settle();

  ViewNode container_;
  std::optional<std::vector<View>> pendingContent_;
  bool geometryIsStale_ = false;
  bool inPass_ = false;
  int openBatches_ = 0;
};

}  // namespace lumetric::ui
