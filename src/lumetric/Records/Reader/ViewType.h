#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Which of the reader's annotation views the user is in.
enum class ViewType { unknown, top, bookmark, notes, highlights };

}  // namespace lumetric
