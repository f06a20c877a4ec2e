#include "ObjectFacts.h"

namespace lumetric::duktape {
namespace {

// Duktape's interface has no test for a date, and does not promise these beyond a major version.
static_assert(DUK_VERSION / 10000 == 2, "Check the class numbers and the key below");
constexpr double dateClass = 6;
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
  duk_pop(context);

  ObjectFacts facts;
  if (objectClass == dateClass) {
    facts.milliseconds = numberAt(context, dateValueKey);
  }
  return facts;
}

}  // namespace lumetric::duktape
