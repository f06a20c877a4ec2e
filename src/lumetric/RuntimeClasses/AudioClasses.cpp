#include "lumetric/RuntimeClasses/RuntimeClasses.h"

namespace lumetric {

void registerAudioClasses(runtime::Registry& /*registry*/) {}

}  // namespace lumetric
