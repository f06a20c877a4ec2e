#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// What the user chose to do with the titles selected in the library.
enum class EditActionType { unknown, share, addToCollection, remove };

}  // namespace lumetric
