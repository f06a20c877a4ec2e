#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "lumetric/Platform/Base/Value.h"

/// The object runtime: the library's classes and methods by name, for a host that binds them from
/// another language. Any thread may call it; a method runs on the caller's.
///
///     const Value reporter = runtime::call("LMEventReporter", "sharedReporter").value;
///     runtime::send(reporter, "seriesTypeForContentID:", {"1234"});
namespace lumetric::runtime {

/// What became of a call. The last three are also logged, with the selector.
enum class Status {
  ok,
  unknownSelector,  ///< Or an unknown class.
  wrongArgumentCount,
  wrongArgumentKind,
  nullArgument,     ///< A required one was null. Nothing ran, but a given completion is called.
  failed,           ///< The method threw.
  refusedArgument,  ///< A text that is no address, or an asset without an identifier.
};

struct Result {
  Status status;
  Value value;  ///< Null unless the method ran and has a result.
};

/// Whether the class or protocol has this instance method, class method or initialiser.
[[nodiscard]] bool respondsTo(std::string_view className, std::string_view selector);

/// Calls an initialiser or a class method.
Result call(std::string_view className, std::string_view selector, const Array& arguments = {});

/// Calls an instance method.
Result send(const Value& receiver, std::string_view selector, const Array& arguments = {});

/// A callback, as an argument.
struct Block final : Object {
  explicit Block(std::function<void(const Array& arguments)> body) : invoke(std::move(body)) {}

  const std::function<void(const Array& arguments)> invoke;
};

/// A struct, such as a bridge record, held by reference.
template <class T>
struct Boxed final : Object {
  explicit Boxed(T content) : value(std::move(content)) {}

  T value;
};

/// One thing that a script may do with an object.
struct ScriptMember {
  std::string name;  ///< The selector without its colons.
  std::string selector;
  std::size_t argumentCount;  ///< A member without arguments is a read-only property.
};

/// What the export protocols of `object` list. A script engine must offer nothing else.
[[nodiscard]] std::vector<ScriptMember> scriptMembers(const Value& object);

}  // namespace lumetric::runtime
