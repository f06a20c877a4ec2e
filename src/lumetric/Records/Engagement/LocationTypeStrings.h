#pragma once

#include "lumetric/Platform/Base/Config.h"

// This header can be included from C.
#ifdef __cplusplus
extern "C" {
#endif

/// The raw values of the `LocationType` cases that follow the reading or finishing of a book.
extern const char* const LMLocationTypePostReading;
extern const char* const LMLocationTypeFromReadingNowFinish;
extern const char* const LMLocationTypeFromLibraryFinish;
extern const char* const LMLocationTypeFromAddToFinishCollection;

#ifdef __cplusplus
}
#endif
