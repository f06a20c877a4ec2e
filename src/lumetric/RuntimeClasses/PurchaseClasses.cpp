#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerPurchaseClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
