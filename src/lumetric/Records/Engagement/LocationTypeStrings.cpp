/*
 * Defines four `LocationType` raw values as C strings; the header's declarations give these const
 * pointers external linkage.
 */
#include "lumetric/Records/Engagement/LocationTypeStrings.h"

const char* const LMLocationTypePostReading = "postReading";
const char* const LMLocationTypeFromReadingNowFinish = "fromReadingNowFinish";
const char* const LMLocationTypeFromLibraryFinish = "fromLibraryFinish";
const char* const LMLocationTypeFromAddToFinishCollection = "fromAddToFinishCollection";
