#pragma once

#include <duktape.h>

#include <cstddef>
#include <optional>

namespace lumetric::duktape {

/// What the engine itself knows of an object. A script can replace any built-in function and
/// imitate any property, and its hooks see every error; so none of those is used to find out.
struct ObjectFacts {
  /// Present for a date, and NaN for an invalid one.
  std::optional<double> milliseconds;

  /// How many keys an enumeration would go through, hidden ones included. Unknown, so 0, for a
  /// proxy.
  std::size_t keyCount = 0;
};

/// The facts of the object on top of the stack. Call it inside `runProtected`.
[[nodiscard]] ObjectFacts inspectObject(duk_context* context);

}  // namespace lumetric::duktape
