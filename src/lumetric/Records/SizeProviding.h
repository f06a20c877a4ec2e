#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <optional>
#include <string_view>

#include "lumetric/Platform/Base/RequireRTTI.h"
#include "lumetric/Platform/UI/Size.h"

namespace lumetric {

/// Implemented by the host: the sizes of its cells.
class SizeProviding {
 public:
  virtual ~SizeProviding() = default;

  /// The size of the cell described by the data stack `identifier`; absent if it is not known.
  [[nodiscard]] virtual std::optional<ui::Size> size(std::string_view identifier) const = 0;
};

/// A record that is completed with its cell's size just before it is pushed.
template <class Record>
concept SizeNeedingData = requires(const Record& record, const SizeProviding& provider) {
  { record.updating(std::string_view(), provider) } -> std::same_as<Record>;
};

}  // namespace lumetric
