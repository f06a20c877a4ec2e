#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerExposureClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
