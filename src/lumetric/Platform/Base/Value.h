#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Platform/Base/Object.h"

namespace lumetric {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// A value whose kind is known only at run time: null, a `Number` (Booleans included), a string,
/// a `Date`, an `Array`, a `Dictionary` or a reference to an `Object`.
class Value {
 public:
  Value();
  Value(std::nullptr_t);
  Value(Number number);
  Value(std::string text);
  Value(const char* text);
  Value(Date date);
  Value(Array elements);
  Value(Dictionary members);

  template <class Arithmetic, std::enable_if_t<std::is_arithmetic_v<Arithmetic>, int> = 0>
  Value(Arithmetic number) : Value(Number(number)) {}

  /// An empty pointer gives null.
  template <std::derived_from<Object> Class>
  Value(std::shared_ptr<Class> object) : Value() {
    setObject(std::move(object));
  }

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  [[nodiscard]] bool isNull() const { return storage_.index() == 0; }

  /// The `Number`, `std::string`, `Date`, `Array` or `Dictionary` held; null for any other kind.
  template <class Kind>
  [[nodiscard]] const Kind* as() const {
    return std::get_if<Kind>(&storage_);
  }

  /// The object held, if it is a `Class`; otherwise null.
  template <class Class = Object>
  [[nodiscard]] std::shared_ptr<Class> object() const {
    const auto* held = as<std::shared_ptr<Object>>();
    return held ? std::dynamic_pointer_cast<Class>(*held) : nullptr;
  }

  /// Objects compare by identity, everything else by value.
  bool operator==(const Value& other) const;

 private:
  using Reference = std::shared_ptr<Object>;

  void setObject(Reference object);

  std::variant<std::monostate, Number, std::string, Date, Array, Dictionary, Reference> storage_;
};

}  // namespace lumetric
