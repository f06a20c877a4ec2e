#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/UI/Size.h"

namespace lumetric::ui {

/// A position in points, counted rightwards and downwards.
struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  Point origin;
  Size size;

  bool operator==(const Rect&) const = default;
};

/// How large a view is, and how much of it its scroll views leave to be seen.
struct Geometry {
  Size size;
  Rect clippedFrame;  ///< In the coordinates of the whole tree.

  bool operator==(const Geometry&) const = default;
};

/// The part of `rect` that lies within `bounds`. Along an axis where they do not meet, its length
/// is 0.
[[nodiscard]] Rect intersection(const Rect& rect, const Rect& bounds);

}  // namespace lumetric::ui
