#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Whether a piece of content is manga.
enum class MangaFlag { yes, no, unknown };

}  // namespace lumetric
