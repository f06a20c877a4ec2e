#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerStoreClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
