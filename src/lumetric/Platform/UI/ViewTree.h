#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "lumetric/Platform/UI/View.h"

namespace lumetric::ui {

class ViewGraph;
class ViewNode;

/// A view in a tree, for the host to lay out and to read. It stays valid through evaluations. Once
/// its view has left the tree it is false, does nothing, and reads as empty.
class ViewHandle {
 public:
  ViewHandle() = default;

  explicit operator bool() const { return !node_.expired(); }

  /// The first child with this identifier.
  [[nodiscard]] ViewHandle operator[](std::string_view id) const;

  /// Places the view within its parent, or within a scroll view's content. Until then it has no
  /// size, and lies at its parent's origin.
  void setFrame(Rect frame) const;

  /// For a scroll view: the point of its content that is at its top left corner.
  void setScrollOffset(Point offset) const;

  /// What the view's content sees: the inherited values, after all of the view's own operations.
  [[nodiscard]] EnvironmentValues environment() const;

  /// What to draw over the view, from the bottom up.
  [[nodiscard]] std::vector<Overlay> overlays() const;

 private:
  friend class ViewTree;

  ViewHandle(std::weak_ptr<ViewGraph> graph, std::weak_ptr<ViewNode> node);
  void move(const std::function<void(ViewNode&)>& change) const;

  std::weak_ptr<ViewGraph> graph_;
  std::weak_ptr<ViewNode> node_;
};

/// The headless twin of one of the host's screens. The host describes its views and says where they
/// are; the tree keeps their environments and state, and runs their actions. It draws nothing.
///
/// A tree and its handles belong to the main thread. An action may call them: an update that it
/// asks for follows the work in hand. If it throws, that is logged.
class ViewTree {
 public:
  ViewTree();
  explicit ViewTree(View root);

  ViewTree(const ViewTree&) = delete;
  ViewTree& operator=(const ViewTree&) = delete;

  /// Every view disappears.
  ~ViewTree();

  /// Evaluates `root`. A view with the same path of identifiers as before keeps its state, frame
  /// and scroll offset; the others appear or disappear.
  void update(View root);

  /// Every view disappears.
  void clear();

  /// Runs `changes`, and only then tells the views where they are, so that none of them sees a
  /// layout that is half done.
  void batch(const std::function<void()>& changes);

  /// False while the tree is empty.
  [[nodiscard]] ViewHandle root() const;

 private:
  /// A copy, which keeps the graph alive through a call even if an action destroys the tree.
  [[nodiscard]] std::shared_ptr<ViewGraph> graph() const { return graph_; }

  const std::shared_ptr<ViewGraph> graph_;
};

}  // namespace lumetric::ui
