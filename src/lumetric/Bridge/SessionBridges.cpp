/*
 * Turns the session bridge records into native ones: two go through `convertFields`, and the
 * storage record is unpacked in field order, which both of its structs must therefore share.
 */
#include "lumetric/Bridge/SessionBridges.h"

#include "lumetric/Bridge/Conversion.h"

namespace lumetric {

RemoteConfigNamespaceData BridgedRemoteConfigNamespaceData::nativeValue() const {
  return convertFields<RemoteConfigNamespaceData>(*this);
}

ReaderyTreatmentData BridgedReaderyTreatmentData::nativeValue() const {
  return convertFields<ReaderyTreatmentData>(*this);
}

UserEventStorageData BridgedUserEventStorageData::nativeValue() const {
  // By position, since the last field's names differ.
  return coding::applyToFields(
      *this, [](const auto&... fields) { return UserEventStorageData{fields...}; });
}

}  // namespace lumetric
