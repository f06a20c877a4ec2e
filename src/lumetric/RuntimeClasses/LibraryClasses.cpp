#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerLibraryClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
