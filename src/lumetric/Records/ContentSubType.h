#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// How a book is laid out.
enum class ContentSubType { unknown, rmt, fixedlayout, traditional };

}  // namespace lumetric
