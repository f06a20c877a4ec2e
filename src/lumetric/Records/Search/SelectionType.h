#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The kind of content that the user picked from the results.
enum class SelectionType { unknown, book, audiobook };

}  // namespace lumetric
