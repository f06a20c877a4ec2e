#include "ObjectFacts.h"

#include "lumetric/Platform/Base/Saturate.h"

namespace lumetric::duktape {
namespace {

// Duktape's interface has no test for a date, and does not promise these beyond a major version.
static_assert(DUK_VERSION / 10000 == 2, "Check the class numbers and the keys in this file");
constexpr double dateClass = 6;
constexpr double stringClass = 12;
constexpr const char* dateValueKey = DUK_INTERNAL_SYMBOL("Value");

/// A property of the object on top of the stack; NaN if it is no number.
double numberAt(duk_context* context, const char* key) {
  duk_get_prop_string(context, -1, key);
  const double number = duk_get_number(context, -1);
  duk_pop(context);
  return number;
}

}  // namespace

ObjectFacts inspectObject(duk_context* context) {
  duk_inspect_value(context, -1);
  const double objectClass = numberAt(context, "class");
  const double storedKeys = numberAt(context, "enext") + numberAt(context, "asize");
  duk_pop(context);

  ObjectFacts facts;
  facts.keyCount = saturate<std::size_t>(storedKeys);
  if (objectClass == dateClass) {
    facts.milliseconds = numberAt(context, dateValueKey);
  } else if (objectClass == stringClass || duk_is_buffer_data(context, -1) != 0) {
    // Each character or element has a key that is made only when it is enumerated.
    facts.keyCount += duk_get_length(context, -1);
  }
  return facts;
}

}  // namespace lumetric::duktape
