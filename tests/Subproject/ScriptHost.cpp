/*
 * Exposes a mock tracker to a fresh Duktape heap and exits with 0 if that succeeds.
 */
#include <duktape.h>

#include <lumetric/Duktape.h>
#include <lumetric/Lumetric.h>

int main() {
  duk_context* context = duk_create_heap_default();
  const bool isExposed = lumetric::duktape::expose(context, "tracker", lumetric::LMTracker::mock());
  duk_destroy_heap(context);
  return isExposed ? 0 : 1;
}
