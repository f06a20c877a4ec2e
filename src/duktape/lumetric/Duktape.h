#pragma once

#include "lumetric/Platform/Base/Value.h"

struct duk_hthread;  // Duktape's duk_context.

namespace lumetric::duktape {

/// Makes an `LMTracker` or an `AnalyticsController` the global `name` of a Duktape heap, and keeps
/// it until the heap is destroyed. False if the heap refused it. Link `Lumetric::Duktape`.
///
/// Scripts reach only what the object's export protocol lists. No call throws in the script: one
/// with unusable arguments does nothing. An argument counts as null if it is cyclic, nests more
/// than 64 deep, holds more than about a mebibyte, or throws when it is read.
bool expose(duk_hthread* context, const char* name, const Value& object);

}  // namespace lumetric::duktape
