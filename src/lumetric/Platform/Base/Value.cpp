#include "lumetric/Platform/Base/Value.h"

namespace lumetric {

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Number number) : storage_(number) {}
Value::Value(std::string text) : storage_(std::move(text)) {}
Value::Value(Date date) : storage_(date) {}
Value::Value(Array elements) : storage_(std::move(elements)) {}
Value::Value(Dictionary members) : storage_(std::move(members)) {}

Value::Value(const char* text) {
  if (text != nullptr) {
    storage_.emplace<std::string>(text);
  }
}

// Out of line, so that a host does not compile the recursive variant in each of its files.
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
  return storage_ == other.storage_;
}

void Value::setObject(std::shared_ptr<Object> object) {
  if (object) {
    storage_ = std::move(object);
  }
}

}  // namespace lumetric
