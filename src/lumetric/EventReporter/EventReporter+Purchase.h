#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for purchases.
class PurchaseEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
