#include "lumetric/Version.h"

#include "lumetric/BuildSettings.h"

const char* const LumetricVersionString = lumetric::settings::versionString;
const double LumetricVersionNumber = lumetric::settings::versionNumber;
