#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for reading goals.
class GoalsEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
