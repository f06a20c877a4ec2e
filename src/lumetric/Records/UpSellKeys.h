#pragma once

#include "lumetric/Platform/Base/Config.h"

// This header can be included from C.
#ifdef __cplusplus
extern "C" {
#endif

/// The keys of `UpSellData`.
extern const char* const LMUpSellLocationKey;
extern const char* const LMUpSellVariantKey;
extern const char* const LMUpSellVariantVersionKey;

#ifdef __cplusplus
}
#endif
