#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumetric {

/// Why a value could not be encoded or decoded. Its message never quotes the value.
class CodingError : public std::runtime_error {
 public:
  enum class Kind {
    keyNotFound,    ///< A required key is missing.
    valueNotFound,  ///< A required value is null.
    typeMismatch,   ///< A value is of another JSON type than its field.
    dataCorrupted,  ///< Text that is not JSON, a word that is no case, a number that does not fit.
    invalidValue,   ///< A value has no JSON form, such as NaN.
  };

  CodingError(Kind kind, std::string keyPath, std::string_view detail);

  [[nodiscard]] Kind kind() const { return kind_; }

  /// The way to the value at fault, such as "libraryData.librarySummary[2].contentID"; empty for
  /// the top level.
  [[nodiscard]] const std::string& keyPath() const { return keyPath_; }

  /// What is wrong there.
  [[nodiscard]] const std::string& detail() const { return detail_; }

 private:
  Kind kind_;
  std::string keyPath_;
  std::string detail_;
};

}  // namespace lumetric
