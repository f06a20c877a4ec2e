#pragma once

#include "lumetric/EventReporter/EventReporterBase.h"

namespace lumetric {

/// The operations of `EventReporter` for collections, the want list and the state of books.
class CollectionsEmits : public virtual EventReporterBase {
 public:
};

}  // namespace lumetric
