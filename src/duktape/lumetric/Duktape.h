#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Value.h"

struct duk_hthread;  // Duktape's duk_context.

namespace lumetric::duktape {

/// Makes an `LMTracker` or an `AnalyticsController` the global `name` of a Duktape heap, and keeps
/// it until the heap is destroyed. False if the heap refused it. Link `Lumetric::Duktape`.
///
/// Scripts reach only what the object's export protocol lists. No call throws in the script: one
/// with unusable arguments does nothing. An argument counts as null if it is cyclic, nests more
/// than 64 deep, holds more than about a mebibyte or 65,536 keys, or throws when it is read.
/// Calls work the same whatever built-ins, prototypes or hooks a script has replaced, before the
/// export or after it. The engine itself is no sandbox: see "Scripts" in docs/integrating.md.
bool expose(duk_hthread* context, const char* name, const Value& object);

}  // namespace lumetric::duktape
