/*
 * Answers whether diagnostics may be submitted by asking the installed service, or a default that
 * refuses when the host has installed none.
 */
#include "lumetric/Platform/Services/Stewardry/SWProfileConnection.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::stewardry {
namespace {

class NothingPermitted final : public SWProfileConnection {
 public:
  bool isDiagnosticSubmissionAllowed() const override { return false; }
};

}  // namespace

services::Slot<SWProfileConnection>& SWProfileConnection::slot() {
  return services::slotWithDefault<SWProfileConnection, NothingPermitted>();
}

bool isDiagnosticSubmissionAllowed() {
  // If the service throws, the answer is false, so a failure counts as a refusal.
  return shielded("the profile connection", [] {
    return services::get<SWProfileConnection>()->isDiagnosticSubmissionAllowed();
  });
}

}  // namespace lumetric::stewardry
