/*
 * Reconciles lasting nodes with fresh view descriptions. `evaluateChildren` pairs nodes with
 * views, `evaluate` pairs modifiers with layers, and the two recurse through each other while
 * gathering in `EvaluationActions` what `perform` will tell the modifiers afterwards. Those
 * actions point at modifiers in the nodes and at layers in the views, so both must live until
 * `perform` is done. Geometry takes a path of its own, from parent to child through `space_`.
 */
#include "lumetric/Platform/UI/Internal/ViewNode.h"

#include <algorithm>
#include <map>
#include <utility>

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::ui {
namespace {

constexpr std::string_view culprit = "a view modifier";

// Compares the dynamic type exactly, so a subclass does not match its base.
bool isOfType(const ViewModifier& modifier, const std::type_info& type) {
  return typeid(modifier) == type;
}

}  // namespace

// Departures come first: where one view replaces another, the newcomer has the last word.
void EvaluationActions::perform() const {
  for (const auto& modifier : removed) {
    shielded(culprit, [&] { modifier->onGeometryChange({}); });
    shielded(culprit, [&] { modifier->onDisappear(); });
  }
  for (const Update& update : updated) {
    shielded(culprit, [&] { update.description->update(*update.modifier); });
  }
  for (ViewModifier* modifier : added) {
    shielded(culprit, [&] { modifier->onAppear(); });
  }
}

void ViewNode::evaluateChildren(std::span<const View> views, EvaluationActions& actions) {
  auto former = std::exchange(children_, {});

  // Siblings that share an identifier are matched in their order.
  std::multimap<std::string, std::shared_ptr<ViewNode>*> unmatched;
  for (auto& node : former) {
    // Points into `former`, which must therefore keep its size until the matching is over.
    unmatched.emplace(node->id_, &node);
  }

  for (const View& view : views) {
    // `lower_bound` finds the earliest of equal keys, where `find` may return any of them.
    const auto match = unmatched.lower_bound(view.id_);
    if (match != unmatched.end() && match->first == view.id_) {
      children_.push_back(std::move(*match->second));
      unmatched.erase(match);
    } else {
      children_.push_back(std::make_shared<ViewNode>());
    }
    children_.back()->evaluate(view, environment_, actions);
  }

  // Matched nodes were moved out and are null here; what remains has no view any more.
  for (const auto& node : former) {
    if (node) {
      node->remove(actions);
    }
  }
}

void ViewNode::evaluate(const View& view,
                        const EnvironmentValues& inherited,
                        EvaluationActions& actions) {
  id_ = view.id_;
  scrolls_ = view.scrolls_;
  environment_ = inherited;

  auto former = std::exchange(modifiers_, {});
  modifiers_.resize(view.layers_.size());

  // The environment flows from the outermost layer inwards.
  for (std::size_t index = view.layers_.size(); index-- > 0;) {
    const ViewOperation::Layer& layer = view.layers_[index];
    if (const auto* transform = std::get_if<ViewOperation::Transform>(&layer)) {
      shielded("an environment transform", [&] { (*transform)(environment_); });
    } else if (const auto* description = std::get_if<ViewOperation::Modifier>(&layer)) {
      auto& modifier = modifiers_[index];
      // State is kept only if both index and type agree. Otherwise the old modifier stays in
      // `former` and is removed below.
      if (index < former.size() && former[index] && isOfType(*former[index], *description->type)) {
        modifier = std::move(former[index]);
      } else if ((modifier = shielded(culprit, description->make))) {
        actions.added.push_back(modifier.get());
      } else {
        // The layer stays null, so the next evaluation tries `make` again.
        continue;
      }
      // A snapshot at this depth: with modifiers at 0 and 2 and a transform at 1, only the
      // modifier at 0 sees the transform's value.
      modifier->environment_ = environment_;
      actions.updated.push_back({modifier.get(), description});
    }
  }

  for (auto& modifier : former) {
    if (modifier) {
      actions.removed.push_back(std::move(modifier));
    }
  }
  evaluateChildren(view.children_, actions);
}

void ViewNode::remove(EvaluationActions& actions) {
  // A view without layers or children sends every modifier here and below to `removed`. It also
  // leaves no action pointing into this temporary.
  evaluate(View(id_), {}, actions);
}

void ViewNode::reportGeometry() {
  const Rect placed{{space_.origin.x + frame.origin.x, space_.origin.y + frame.origin.y},
                    frame.size};
  const Geometry geometry{placed.size, space_.clip ? intersection(placed, *space_.clip) : placed};
  for (const auto& modifier : modifiers_) {
    if (modifier) {
      shielded(culprit, [&] { modifier->onGeometryChange(geometry); });
    }
  }

  Space inside{placed.origin, space_.clip};
  if (scrolls_) {
    // With the view placed at y 100 and scrolled by 30, children are measured from 70, so one at y
    // 30 appears at the top edge. The clip is the part already cut by outer scroll views, so
    // nested clips add up.
    inside = {Point{placed.origin.x - scrollOffset.x, placed.origin.y - scrollOffset.y},
              geometry.clippedFrame};
  }
  for (const auto& node : children_) {
    node->space_ = inside;
    node->reportGeometry();
  }
}

std::shared_ptr<ViewNode> ViewNode::child(std::string_view id) const {
  const auto found = std::find_if(
      children_.begin(), children_.end(), [&](const auto& node) { return node->id_ == id; });
  return found == children_.end() ? nullptr : *found;
}

std::shared_ptr<ViewNode> ViewNode::firstChild() const {
  return children_.empty() ? nullptr : children_.front();
}

std::vector<Overlay> ViewNode::overlays() const {
  std::vector<Overlay> overlays;
  for (const auto& modifier : modifiers_) {
    if (!modifier) {
      continue;
    }
    if (const auto overlay = shielded(culprit, [&] { return modifier->overlay(); })) {
      overlays.push_back(*overlay);
    }
  }
  return overlays;
}

}  // namespace lumetric::ui
