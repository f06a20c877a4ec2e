/*
 * Builds descriptions by appending layers, innermost first. Applying `a | b` at once stores the
 * same layers as applying `a` and then `b`, so modifiers get the same indices either way.
 */
#include "lumetric/Platform/UI/View.h"

#include <utility>

namespace lumetric::ui {

ViewOperation operator|(ViewOperation inner, const ViewOperation& outer) {
  // `inner` is a copy, so `a | a` does not insert a vector into itself.
  inner.layers_.insert(inner.layers_.end(), outer.layers_.begin(), outer.layers_.end());
  return inner;
}

View::View(std::string id, std::vector<View> children)
    : id_(std::move(id)), children_(std::move(children)) {}

View View::scrolling(std::string id, std::vector<View> children) {
  View view(std::move(id), std::move(children));
  view.scrolls_ = true;
  return view;
}

View operator|(View view, const ViewOperation& operation) {
  view.layers_.insert(view.layers_.end(), operation.layers().begin(), operation.layers().end());
  return view;
}

}  // namespace lumetric::ui
