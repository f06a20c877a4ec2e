#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for what the user engages with.
class EngageEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
