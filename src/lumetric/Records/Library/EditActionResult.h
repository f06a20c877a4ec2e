#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether the user went through with an edit of the library.
enum class EditActionResult { unknown, success, cancel };

}  // namespace lumetric
