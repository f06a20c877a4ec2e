/*
 * Runs evaluations and geometry reports one at a time. A request made during a pass leaves only
 * `pendingContent_` or `geometryIsStale_` behind, and the loop in `settle` goes round until both
 * are dealt with.
 */
#include "lumetric/Platform/UI/Internal/ViewGraph.h"

#include <utility>

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::ui {

void ViewGraph::update(std::vector<View> content) {
  pendingContent_ = std::move(content);
  settle();
}

void ViewGraph::batch(const std::function<void()>& changes) {
  ++openBatches_;
  shielded("a batch of view changes", changes);
  --openBatches_;
  settle();
}

void ViewGraph::didMove(ViewNode& node) {
  if (inPass_ || openBatches_ > 0) {
    geometryIsStale_ = true;
    return;
  }
  inPass_ = true;
  node.reportGeometry();
  inPass_ = false;
  settle();
}

void ViewGraph::settle() {
  if (inPass_) {
    return;
  }
  inPass_ = true;
  // An open batch holds back geometry alone; new content is evaluated at once.
  while (pendingContent_ || (geometryIsStale_ && openBatches_ == 0)) {
    // Emptied before the evaluation, so content that an action supplies meanwhile survives for the
    // next round.
    if (const auto content = std::exchange(pendingContent_, std::nullopt)) {
      EvaluationActions actions;
      container_.evaluateChildren(*content, actions);
      actions.perform();
      geometryIsStale_ = true;
    } else {
      geometryIsStale_ = false;
      container_.reportGeometry();
    }
  }
  inPass_ = false;
}

}  // namespace lumetric::ui
