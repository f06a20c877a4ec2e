#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "lumetric/Platform/Coding/Fields.h"
#include "lumetric/Platform/Runtime/Internal/Thunk.h"

namespace lumetric::runtime {

struct Method {
  bool takesReceiver;
  Thunk invoke;
};

/// Thrown by a method that cannot use one of its arguments. The caller gets `status`.
struct Refusal {
  Status status;
};

/// A class or a protocol.
struct ClassEntry {
  bool (*isInstance)(const Value& value) = nullptr;
  bool isScriptExport = false;
  std::map<std::string_view, Method> methods;
};

/// A selector's spelling. One with the wrong number of colons does not compile.
template <std::size_t ArgumentCount>
struct Selector {
  consteval Selector(const char* spelling) : text(spelling) {
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), ':')) != ArgumentCount) {
      throw "A selector has one colon for each argument";
    }
  }

  std::string_view text;
};

/// Picks the overload of a member function whose parameters begin with `Leading`:
///
///     overload<LMTracker&, const BridgedContentData&>(&EventReporter::emitInBookSearchEvent)
template <class... Leading>
struct Overload {
  template <class R, class Class, class... Rest>
  constexpr auto operator()(R (Class::*member)(Leading..., Rest...)) const {
    return member;
  }

  template <class R, class Class, class... Rest>
  constexpr auto operator()(R (Class::*member)(Leading..., Rest...) const) const {
    return member;
  }
};

template <class... Leading>
inline constexpr Overload<Leading...> overload;

/// Adds methods to the class `T`, one line each. Conversion.h says how arguments are passed.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassEntry& entry) : entry_(entry) {}

  /// An instance method: a member function, a field to read, or a lambda whose first parameter is
  /// the receiver.
  template <class Callable>
  ClassBuilder& method(Selector<parameterCount<Callable> - 1> selector, Callable callable) {
    return add(selector.text, true, makeThunk(callable, ParametersOf<Callable>()));
  }

  /// A class method, or an initialiser written as a function that returns the new object.
  template <class Callable>
  ClassBuilder& classMethod(Selector<parameterCount<Callable>> selector, Callable callable) {
    return add(selector.text, false, makeThunk(callable, ParametersOf<Callable>()));
  }

  /// `init`, for a class with a default constructor.
  ClassBuilder& defaultInitializer() {
    return classMethod("init", [] { return std::make_shared<T>(); });
  }

  /// The initialiser of a struct that takes every field, in order.
  template <class Struct = T>
  ClassBuilder& memberwiseInitializer(Selector<coding::fieldCount<Struct>> selector) {
    const auto build = [](auto&&... fields) {
      return T{std::forward<decltype(fields)>(fields)...};
    };
    return add(selector.text, false, makeThunk(build, coding::FieldTypes<Struct>()));
  }

  /// The setter of a struct's field.
  template <class Field>
  ClassBuilder& setter(Selector<1> selector, Field T::*field) {
    const auto assign = [field](T& object, Field value) { object.*field = std::move(value); };
    return add(selector.text, true, makeThunk(assign, TypeList<T, Field>()));
  }

 private:
  ClassBuilder& add(std::string_view selector, bool takesReceiver, Thunk thunk) {
    entry_.methods.insert_or_assign(selector, Method{takesReceiver, std::move(thunk)});
    return *this;
  }

  ClassEntry& entry_;
};

/// The table of classes. Names are string literals, and are not copied.
class Registry {
 public:
  /// Begins, or goes on with, the class or protocol `name`, whose instances are the `T`s.
  template <class T>
  ClassBuilder<T> add(std::string_view name) {
    ClassEntry& entry = classes_[name];
    entry.isInstance = [](const Value& value) { return check<T>(value) == Status::ok; };
    return ClassBuilder<T>(entry);
  }

  /// Gives a class all the methods of a protocol. Both must be registered.
  void adopt(std::string_view className, std::string_view protocol) {
    const auto& methods = classes_.at(protocol).methods;
    classes_.at(className).methods.insert(methods.begin(), methods.end());
  }

  /// Lets scripts reach these of a class's methods, which must be registered, and no others.
  void addScriptExport(std::string_view protocol,
                       std::string_view className,
                       std::initializer_list<std::string_view> selectors) {
    const ClassEntry& adopter = classes_.at(className);
    ClassEntry& entry = classes_[protocol];
    entry.isInstance = adopter.isInstance;
    entry.isScriptExport = true;
    for (const std::string_view selector : selectors) {
      entry.methods.emplace(selector, adopter.methods.at(selector));
    }
  }

  [[nodiscard]] const std::map<std::string_view, ClassEntry>& classes() const { return classes_; }

 private:
  std::map<std::string_view, ClassEntry> classes_;
};

/// Defined by the code above this layer. It is called once, when the runtime is first used.
void registerClasses(Registry& registry);

}  // namespace lumetric::runtime
