#pragma once

#include "lumetric/Platform/Base/Config.h"

// This header can be included from C.
#ifdef __cplusplus
extern "C" {
#endif

/// The library's version as "major.minor.patch".
extern const char* const LumetricVersionString;

/// Its major and minor version as one number.
extern const double LumetricVersionNumber;

#ifdef __cplusplus
}
#endif
