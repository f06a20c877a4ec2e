#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for reporting an issue.
class RACEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
