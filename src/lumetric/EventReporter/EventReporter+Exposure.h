#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for what the user was shown.
class ExposureEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
