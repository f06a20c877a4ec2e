#include "lumetric/Platform/Runtime/Runtime.h"

#include <algorithm>

#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Log.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Runtime/Internal/Registry.h"

namespace lumetric::runtime {
namespace {

/// Filled on first use and never changed after, so it needs no lock.
const Registry& registry() {
  static const Immortal<Registry> registry([] {
    Registry classes;
    registerClasses(classes);
    return classes;
  }());
  return *registry;
}

const Method* findMethod(const ClassEntry& entry, std::string_view selector) {
  const auto found = entry.methods.find(selector);
  return found == entry.methods.end() ? nullptr : &found->second;
}

const Method* findMethod(std::string_view className, std::string_view selector) {
  const auto found = registry().classes().find(className);
  return found == registry().classes().end() ? nullptr : findMethod(found->second, selector);
}

Result invoke(const Method& method, std::string_view selector, const Array& arguments) {
  Result result{Status::failed, {}};
  try {
    result = method.invoke(arguments);
  } catch (const Refusal& refusal) {
    result.status = refusal.status;
  } catch (...) {
    logCurrentException(selector);
  }

  // These depend on the host's data, so they can turn up long after its calls were seen to work.
  if (result.status == Status::nullArgument) {
    platformLog.error("A required argument of %s is null", Public{selector});
  } else if (result.status == Status::refusedArgument) {
    platformLog.error("Refused an argument of %s", Public{selector});
  }
  return result;
}

}  // namespace

bool respondsTo(std::string_view className, std::string_view selector) {
  return findMethod(className, selector) != nullptr;
}

Result call(std::string_view className, std::string_view selector, const Array& arguments) {
  const Method* method = findMethod(className, selector);
  if (method == nullptr || method->takesReceiver) {
    return {Status::unknownSelector, {}};
  }
  return invoke(*method, selector, arguments);
}

Result send(const Value& receiver, std::string_view selector, const Array& arguments) {
  for (const auto& [name, entry] : registry().classes()) {
    const Method* method = findMethod(entry, selector);
    if (method != nullptr && method->takesReceiver && entry.isInstance(receiver)) {
      Array all{receiver};
      all.insert(all.end(), arguments.begin(), arguments.end());
      return invoke(*method, selector, all);
    }
  }
  return {Status::unknownSelector, {}};
}

std::vector<ScriptMember> scriptMembers(const Value& object) {
  std::vector<ScriptMember> members;
  for (const auto& [className, entry] : registry().classes()) {
    if (!entry.isScriptExport || !entry.isInstance(object)) {
      continue;
    }
    for (const auto& [selector, method] : entry.methods) {
      std::string name(selector);
      const std::size_t colons = std::erase(name, ':');
      members.push_back({std::move(name), std::string(selector), colons});
    }
  }
  return members;
}

}  // namespace lumetric::runtime
