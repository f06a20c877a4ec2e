#pragma once

#include "lumetric/Platform/Base/Config.h"

// The library asks a host's objects for their types, and the virtual tables that a host compiles
// from these headers may stand in for the library's own. Without type information either would
// crash, so every header with a virtual function includes this one, directly or not.
#ifndef __cpp_rtti
#error "Lumetric needs RTTI, since it asks objects for their types: do not compile with -fno-rtti"
#endif
