/*
 * Clips one rectangle to another by taking the inner one of each pair of edges.
 */
#include "lumetric/Platform/UI/Geometry.h"

#include <algorithm>

namespace lumetric::ui {

Rect intersection(const Rect& rect, const Rect& bounds) {
  const double left = std::max(rect.origin.x, bounds.origin.x);
  const double top = std::max(rect.origin.y, bounds.origin.y);
  const double right =
      std::min(rect.origin.x + rect.size.width, bounds.origin.x + bounds.size.width);
  const double bottom =
      std::min(rect.origin.y + rect.size.height, bounds.origin.y + bounds.size.height);
  // Spans 0 to 10 and 15 to 20 give left 15 and right 10: length 0, not -5.
  return {{left, top}, {right > left ? right - left : 0, bottom > top ? bottom - top : 0}};
}

}  // namespace lumetric::ui
