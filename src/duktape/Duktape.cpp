#include "lumetric/Duktape.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "Protected.h"
#include "ScriptArgument.h"
#include "lumetric/Platform/Runtime/Runtime.h"

namespace lumetric::duktape {
namespace {

constexpr const char* exportsKey = "lumetric.exports";
constexpr const char* keeperKey = "lumetric.keeper";
constexpr const char* objectKey = DUK_HIDDEN_SYMBOL("object");

/// A getter can call back while its object is being read. Each round takes native stack.
constexpr int deepestReentry = 4;

struct Export {
  Value object;
  std::vector<runtime::ScriptMember> members;
};

/// The objects that one heap has been given. The table lives in the heap's stash, where no script
/// can reach it; a script's functions hold only positions in it.
struct Exports {
  std::deque<Export> objects;
  int callsUnderWay = 0;

  std::size_t positionOf(const Value& object) {
    const auto isIt = [&](const Export& each) { return each.object == object; };
    const std::size_t position =
        std::find_if(objects.begin(), objects.end(), isIt) - objects.begin();
    if (position == objects.size()) {
      objects.push_back({object, runtime::scriptMembers(object)});
    }
    return position;
  }
};

/// Null once the heap is being destroyed, when a script's own finalizers may still run.
Exports* exportsOf(duk_context* context) {
  duk_push_heap_stash(context);
  duk_get_prop_string(context, -1, exportsKey);
  auto* exports = static_cast<Exports*>(duk_get_pointer(context, -1));
  duk_pop_2(context);
  return exports;
}

/// A script's error hook can see the functions on the call stack, so even this one trusts neither
/// its argument nor the moment at which it is called.
duk_ret_t destroyExports(duk_context* context) {
  const Exports* exports = exportsOf(context);
  if (exports != nullptr && exports->callsUnderWay == 0) {
    duk_push_heap_stash(context);
    duk_push_pointer(context, nullptr);
    duk_put_prop_string(context, -2, exportsKey);
    delete exports;
  }
  return 0;
}

/// Gives the heap its table, unless it has had one, and a keeper whose end destroys the table.
void createExports(duk_context* context) {
  duk_push_heap_stash(context);
  if (duk_has_prop_string(context, -1, exportsKey) == 0) {
    // Finalizers are inherited: whatever has a prototype is handed to a script in the end.
    duk_push_bare_object(context);
    duk_push_c_function(context, destroyExports, 0);
    duk_push_undefined(context);
    duk_set_prototype(context, -2);
    duk_set_finalizer(context, -2);
    duk_put_prop_string(context, -2, keeperKey);

    duk_push_pointer(context, new Exports);
    duk_put_prop_string(context, -2, exportsKey);
  }
  duk_pop(context);
}

duk_ret_t callMember(duk_context* context);

void pushObject(duk_context* context, Exports& exports, const Value& object) {
  const std::size_t position = exports.positionOf(object);
  const std::vector<runtime::ScriptMember>& members = exports.objects[position].members;

  duk_push_object(context);
  for (std::size_t index = 0; index < members.size(); ++index) {
    const auto argumentCount = static_cast<duk_idx_t>(members[index].argumentCount);
    duk_push_string(context, members[index].name.c_str());
    // With a fixed count, Duktape drops extra arguments and fills in missing ones.
    duk_push_c_function(context, callMember, argumentCount);
    duk_set_magic(context, -1, static_cast<duk_int_t>(index));
    // A script can forge a hidden key. So the position is defined, which passes by any setter of a
    // prototype, and is read-only.
    duk_push_string(context, objectKey);
    duk_push_uint(context, position);
    duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE);

    const duk_uint_t kind = argumentCount == 0 ? DUK_DEFPROP_HAVE_GETTER : DUK_DEFPROP_HAVE_VALUE;
    duk_def_prop(context, -3, kind | DUK_DEFPROP_SET_ENUMERABLE);
  }
}

/// The kinds of result that the export protocols have.
void pushResult(duk_context* context, Exports& exports, const Value& result) {
  if (const auto* text = result.as<std::string>()) {
    duk_push_lstring(context, text->data(), text->size());
  } else if (const auto* flag = result.as<Number>()) {
    duk_push_boolean(context, flag->boolValue() ? 1 : 0);
  } else if (!result.isNull()) {
    pushObject(context, exports, result);
  } else {
    duk_push_undefined(context);
  }
}

Value send(duk_context* context, const Export& target, std::size_t memberIndex) {
  const runtime::ScriptMember& member = target.members.at(memberIndex);
  Array arguments;
  for (std::size_t index = 0; index < member.argumentCount; ++index) {
    arguments.push_back(readArgument(context, static_cast<duk_idx_t>(index)));
  }
  return runtime::send(target.object, member.selector, arguments).value;
}

duk_ret_t callMember(duk_context* context) {
  Exports* exports = exportsOf(context);
  if (exports == nullptr || exports->callsUnderWay == deepestReentry) {
    return 0;
  }
  duk_push_current_function(context);
  duk_get_prop_string(context, -1, objectKey);
  const std::size_t position = duk_get_uint(context, -1);
  const std::size_t memberIndex = duk_get_current_magic(context);

  // Nothing below lets Duktape throw through this frame.
  ++exports->callsUnderWay;
  const Value result = shielded(
      "a script's call", [&] { return send(context, exports->objects.at(position), memberIndex); });
  runProtected(context, [&] {
    pushResult(context, *exports, result);
    return true;
  });
  --exports->callsUnderWay;
  return 1;
}

/// Makes the value on top of the stack a global. An assignment could end in a script's setter.
void defineGlobal(duk_context* context, const char* name) {
  duk_push_global_object(context);
  // One that was declared with `var` can be given a value, but cannot be made configurable.
  const duk_uint_t attributes =
      duk_has_prop_string(context, -1, name) != 0 ? DUK_DEFPROP_SET_WE : DUK_DEFPROP_SET_WEC;
  duk_push_string(context, name);
  duk_dup(context, -3);
  duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | attributes);
  duk_pop(context);
}

}  // namespace

bool expose(duk_context* context, const char* name, const Value& object) {
  const bool exposed = runProtected(context, [&] {
    createExports(context);
    Exports* exports = exportsOf(context);
    if (exports == nullptr || !object.object()) {
      return false;
    }
    pushObject(context, *exports, object);
    defineGlobal(context, name);
    return true;
  });
  duk_pop(context);
  return exposed;
}

}  // namespace lumetric::duktape
