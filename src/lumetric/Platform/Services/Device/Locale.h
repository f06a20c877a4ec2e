#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Platform/Base/Services.h"

namespace lumetric {

/// The user's language.
struct Language {
  std::optional<std::string> languageCode = {};  ///< Such as "pt".
  std::optional<std::string> region = {};        ///< Such as "BR".
};

/// Service: the user's locale. As it stands, it reads the first of LC_ALL, LC_MESSAGES and LANG
/// that is set; "C" and "POSIX" have no language.
class Locale {
 public:
  virtual ~Locale() = default;

  /// Asked on a thread of the library.
  [[nodiscard]] virtual Language language() const;

  static services::Slot<Locale>& slot();
};

/// The present answer of the `Locale` service.
[[nodiscard]] Language currentLanguage();

}  // namespace lumetric
