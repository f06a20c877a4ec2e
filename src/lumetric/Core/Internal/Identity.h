#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lumetric/Core/LMPrivateData.h"

namespace lumetric {

/// The user's private values at one moment; any of them may be missing. It never changes, and
/// copies share it.
class Identity {
 public:
  Identity() = default;

  /// This, with the values of `reading` in place of its own. An empty value counts as none.
  [[nodiscard]] Identity updatedWith(const PrivateData& reading) const;

  [[nodiscard]] const PrivateData& values() const;
  [[nodiscard]] bool isComplete() const;

  [[nodiscard]] std::optional<std::string> analyticsID() const;
  [[nodiscard]] std::optional<std::string> contentPrivateID(const std::string& contentID) const;
  [[nodiscard]] std::optional<std::string> contentUserID(const std::string& contentID) const;

 private:
  std::shared_ptr<const PrivateData> values_;  // Null for none.
};

}  // namespace lumetric
