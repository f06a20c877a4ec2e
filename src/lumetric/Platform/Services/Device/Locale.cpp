#include "lumetric/Platform/Services/Device/Locale.h"

#include <cstdlib>
#include <string_view>

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

std::string_view localeName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name != '\0') {
      return name;
    }
  }
  return {};
}

/// Absent unless `text` is two or three characters of `alphabet`. A locale may also be named by a
/// path, of which nothing is to be reported.
std::optional<std::string> code(std::string_view text, std::string_view alphabet) {
  if (text.size() < 2 || text.size() > 3 ||
      text.find_first_not_of(alphabet) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(text);
}

}  // namespace

Language Locale::language() const {
  // language[_REGION][.encoding][@modifier]
  std::string_view name = localeName();
  name = name.substr(0, name.find_first_of(".@"));
  const std::size_t separator = name.find('_');

  Language language{.languageCode = code(name.substr(0, separator), "abcdefghijklmnopqrstuvwxyz")};
  if (language.languageCode && separator != std::string_view::npos) {
    language.region = code(name.substr(separator + 1), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  }
  return language;
}

services::Slot<Locale>& Locale::slot() {
  return services::slotWithDefault<Locale>();
}

Language currentLanguage() {
  return shielded("the locale", [] { return services::get<Locale>()->language(); });
}

}  // namespace lumetric
