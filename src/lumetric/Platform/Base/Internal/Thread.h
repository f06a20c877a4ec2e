#pragma once

#include <string_view>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Function.h"

namespace lumetric {

/// Runs `body` on a new detached thread that takes none of the host's signals. If the system has no
/// thread to give, that is logged, and `body` starts as soon as there is one: the library's first
/// thread does nothing but see to that.
void startThread(std::string_view name, Task body);

/// If even that first thread was refused, only the host's threads can try again. This does, for at
/// most `patience`, and says whether the work given to any queue can be expected to run. Whoever
/// hands over work or waits for it calls this, which costs nothing as a rule.
bool awaitThreads(Seconds patience = Seconds::max());

/// Whether the calling thread came from `startThread`.
[[nodiscard]] bool isLibraryThread();

}  // namespace lumetric
