/*
 * Builds the one background queue on first use, once even if threads race.
 */
#include "lumetric/Platform/Tallykit/AccessQueue.h"

#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric::tallykit {

AccessQueue& AccessQueue::background() {
  static Immortal<AccessQueue> queue;
  return *queue;
}

}  // namespace lumetric::tallykit
