#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// A tab of the application.
enum class TabType { unknown, readingNow, library, bookstore, audiobooks, search, manga };

}  // namespace lumetric
