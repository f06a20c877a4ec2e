#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerEngagementClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
