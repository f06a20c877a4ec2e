#pragma once

#include <duktape.h>

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::duktape {

/// Runs `body`, which leaves one value on the stack and returns whether it succeeded. If it fails
/// or throws, in either language, undefined is left instead.
///
/// Duktape throws with longjmp, which runs no destructors. So nothing that `body` calls may hold a
/// local with a destructor across a call into Duktape; such state belongs outside.
template <class Body>
bool runProtected(duk_context* context, Body body) {
  struct Call {
    Body& body;
    bool succeeded;
  } call{body, false};

  const auto run = [](duk_context* /*context*/, void* data) -> duk_ret_t {
    Call& running = *static_cast<Call*>(data);
    running.succeeded = shielded("a script's call", running.body);
    return running.succeeded ? 1 : 0;
  };
  if (duk_safe_call(context, run, &call, 0, 1) != DUK_EXEC_SUCCESS) {
    duk_pop(context);
    duk_push_undefined(context);
  }
  return call.succeeded;
}

}  // namespace lumetric::duktape
