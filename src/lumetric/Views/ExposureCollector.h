#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <vector>

#include "lumetric/Platform/Tallykit/DataEvent.h"

namespace lumetric {

/// Gathers the records of exposed views, for a host that reports them itself. It belongs to the
/// main thread.
class ExposureCollector {
 public:
  /// One record for each exposure, in the order of their ending. It only ever grows.
  [[nodiscard]] const std::vector<tallykit::AnyRecord>& storage() const { return storage_; }

 private:
  friend class ExposureViewModifier;

  std::vector<tallykit::AnyRecord> storage_;
};

}  // namespace lumetric
