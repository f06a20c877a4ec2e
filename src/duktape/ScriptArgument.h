#pragma once

#include <duktape.h>

#include "lumetric/Platform/Base/Value.h"

namespace lumetric::duktape {

/// The value at `index` of the stack; null if it has no counterpart or cannot be read safely.
[[nodiscard]] Value readArgument(duk_context* context, duk_idx_t index);

}  // namespace lumetric::duktape
