#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerSessionClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
