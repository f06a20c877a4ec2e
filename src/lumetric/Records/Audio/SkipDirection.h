#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Which way through the audio a skip went.
enum class SkipDirection { unknown, forward, back };

}  // namespace lumetric
