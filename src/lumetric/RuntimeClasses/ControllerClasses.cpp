#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerControllerClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
