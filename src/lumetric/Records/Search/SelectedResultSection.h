#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// The part of the results from which the user picked.
enum class SelectedResultSection { unknown, library, bookStore, audiobookStore, all };

}  // namespace lumetric
