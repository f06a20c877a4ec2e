#include "lumetric/Records/UpSellKeys.h"

const char* const LMUpSellLocationKey = "upSellLocation";
const char* const LMUpSellVariantKey = "upSellVariant";
const char* const LMUpSellVariantVersionKey = "upSellVariantVersion";
