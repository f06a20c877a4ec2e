/*
 * Lets the host drive a shared view graph. `ViewTree` holds the graph and passes updates, clears
 * and batches on to it, while a `ViewHandle` keeps only weak references to the graph and one node,
 * locks them for the length of a call, and does nothing or reads as empty once they have expired.
 * Frames and scroll offsets go through `move`, which tells the graph only of real changes.
 */
#include "lumetric/Platform/UI/ViewTree.h"

#include <utility>

#include "lumetric/Platform/UI/Internal/ViewGraph.h"

namespace lumetric::ui {

ViewHandle::ViewHandle(std::weak_ptr<ViewGraph> graph, std::weak_ptr<ViewNode> node)
    : graph_(std::move(graph)), node_(std::move(node)) {}

ViewHandle ViewHandle::operator[](std::string_view id) const {
  const auto node = node_.lock();
  // An expired node gives an empty handle, so lookups can be chained without a check in between.
  return {graph_, node ? node->child(id) : nullptr};
}

void ViewHandle::setFrame(Rect frame) const {
  move([&](ViewNode& node) { node.frame = frame; });
}

void ViewHandle::setScrollOffset(Point offset) const {
  move([&](ViewNode& node) { node.scrollOffset = offset; });
}

void ViewHandle::move(const std::function<void(ViewNode&)>& change) const {
  // Both strong references last until the call returns, so neither object is destroyed while
  // `didMove` runs.
  const auto graph = graph_.lock();
  const auto node = node_.lock();
  if (!graph || !node) {
    return;
  }
  const std::pair before(node->frame, node->scrollOffset);
  change(*node);
  // Or a modifier that lays out whenever it hears of its geometry would keep the tree busy forever.
  if (before != std::pair(node->frame, node->scrollOffset)) {
    graph->didMove(*node);
  }
}

EnvironmentValues ViewHandle::environment() const {
  const auto node = node_.lock();
  return node ? node->environment() : EnvironmentValues();
}

std::vector<Overlay> ViewHandle::overlays() const {
  const auto node = node_.lock();
  return node ? node->overlays() : std::vector<Overlay>();
}

ViewTree::ViewTree() : graph_(std::make_shared<ViewGraph>()) {}

ViewTree::ViewTree(View root) : ViewTree() {
  update(std::move(root));
}

ViewTree::~ViewTree() {
  clear();
}

void ViewTree::update(View root) {
  std::vector<View> content;
  content.push_back(std::move(root));
  graph()->update(std::move(content));
}

void ViewTree::clear() {
  graph()->update({});
}

void ViewTree::batch(const std::function<void()>& changes) {
  graph()->batch(changes);
}

ViewHandle ViewTree::root() const {
  return {graph_, graph_->root()};
}

}  // namespace lumetric::ui
