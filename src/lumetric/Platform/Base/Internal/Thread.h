#pragma once

#include <string_view>

#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// Runs `body` on a new detached thread that takes none of the host's signals. Returns false, and
/// logs it, when the system has no thread to give.
bool startThread(std::string_view name, Task body);

/// Whether the calling thread came from `startThread`.
[[nodiscard]] bool isLibraryThread();

}  // namespace lumetric
