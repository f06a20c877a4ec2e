/*
 * Answers who the host application is by asking whichever bundle service is installed at the
 * moment of the call.
 */
#include "lumetric/Platform/Base/Bundle.h"

#include <cerrno>
#include <utility>

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric {
namespace {

class FixedBundle final : public Bundle {
 public:
  explicit FixedBundle(BundleInfo info = {.identifier = program_invocation_short_name})
      : info_(std::move(info)) {}

  BundleInfo info() const override { return info_; }

 private:
  const BundleInfo info_;
};

}  // namespace

services::Slot<Bundle>& Bundle::slot() {
  return services::slotWithDefault<Bundle, FixedBundle>();
}

BundleInfo mainBundle() {
  return shielded("the bundle", [] { return services::get<Bundle>()->info(); });
}

void setMainBundle(BundleInfo info) {
  // The whole service is replaced rather than its strings changed, so an info, once installed
  // here, stays constant for readers on other threads.
  services::replace<Bundle>(std::make_shared<FixedBundle>(std::move(info)));
}

}  // namespace lumetric
