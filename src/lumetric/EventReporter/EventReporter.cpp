#include "lumetric/EventReporter/EventReporter.h"

#include "lumetric/EventReporter/Emission.h"
#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {

EventReporter& EventReporter::shared() {
  static Immortal<EventReporter> reporter;
  return *reporter;
}

}  // namespace lumetric
