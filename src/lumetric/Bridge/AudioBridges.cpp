/*
 * Produces the native listening session from its bridge through the shared field conversion.
 */
#include "lumetric/Bridge/AudioBridges.h"

#include "lumetric/Bridge/Conversion.h"

namespace lumetric {

ListeningSessionData BridgedListeningSessionData::nativeValue() const {
  return convertFields<ListeningSessionData>(*this);
}

}  // namespace lumetric
