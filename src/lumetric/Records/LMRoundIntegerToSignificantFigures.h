#pragma once

#include "lumetric/Platform/Base/Config.h"

// This header can be included from C.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/// `value` rounded to `figures` significant figures, halves away from zero. A result that does not
/// fit saturates.
int64_t LMRoundIntegerToSignificantFigures(int64_t value, int64_t figures);

#ifdef __cplusplus
}
#endif
