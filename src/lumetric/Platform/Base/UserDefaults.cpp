/*
 * Reads and writes settings through the installed `UserDefaultsStorage`, which is looked up at
 * each call, so existing handles follow a replacement. The typed getters build on `object`, where
 * a storage that throws reads as null and so yields the caller's default.
 */
#include "lumetric/Platform/Base/UserDefaults.h"

#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {

UserDefaults UserDefaults::suite(std::optional<std::string> name) {
  return name && !name->empty() ? UserDefaults(std::move(name)) : standard();
}

Value UserDefaults::object(std::string_view key) const {
  return shielded("the user defaults",
                  [&] { return services::get<UserDefaultsStorage>()->read(suite_, key); });
}

bool UserDefaults::boolean(std::string_view key, bool defaultValue) const {
  // `as` points into the value, so the local copy must outlive its use.
  const Value value = object(key);
  const auto* number = value.as<Number>();
  return number ? number->boolValue() : defaultValue;
}

std::int64_t UserDefaults::integer(std::string_view key, std::int64_t defaultValue) const {
  const Value value = object(key);
  const auto* number = value.as<Number>();
  return number ? number->integerValue() : defaultValue;
}

std::optional<std::string> UserDefaults::string(std::string_view key) const {
  const Value value = object(key);
  const auto* text = value.as<std::string>();
  return text ? std::optional(*text) : std::nullopt;
}

// The text is parsed at each reading, so one that is no absolute address counts as none.
std::optional<URL> UserDefaults::url(std::string_view key) const {
  return URL::parse(string(key).value_or(""));
}

void UserDefaults::set(std::string_view key, const Value& value) const {
  // A storage that throws is logged, and the caller is not told.
  shielded("the user defaults",
           [&] { services::get<UserDefaultsStorage>()->write(suite_, key, value); });
}

}  // namespace lumetric
