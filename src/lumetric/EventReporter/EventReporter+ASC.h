#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for the supplemental content of audiobooks.
class ASCEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
