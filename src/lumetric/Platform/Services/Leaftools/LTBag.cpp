/*
 * Gives out the address for uploads from the installed bag: by default a `FixedBag` without one,
 * or after `setTallykitURL` a `FixedBag` that holds it. The free `tallykitURL` wraps the caller's
 * reply before the service sees it.
 */
#include "lumetric/Platform/Services/Leaftools/LTBag.h"

#include "lumetric/Platform/Base/Internal/DefaultService.h"

namespace lumetric::leaftools {
namespace {

class FixedBag final : public LTBag {
 public:
  explicit FixedBag(std::optional<URL> url = std::nullopt) : url_(std::move(url)) {}

  void tallykitURL(Reply<URL> completion) override {
    // An absent address is answered at once with this error, so nobody is left waiting.
    const auto missing = std::make_error_code(std::errc::destination_address_required);
    completion(url_, url_ ? std::error_code() : missing);
  }

 private:
  const std::optional<URL> url_;
};

}  // namespace

services::Slot<LTBag>& LTBag::slot() {
  return services::slotWithDefault<LTBag, FixedBag>();
}

void tallykitURL(Reply<URL> completion) {
  const Reply<URL> reply = exactlyOnce(std::move(completion));
  shielded("the configuration bag", [&] { services::get<LTBag>()->tallykitURL(reply); });
}

void setTallykitURL(URL url) {
  services::replace<LTBag>(std::make_shared<FixedBag>(std::move(url)));
}

}  // namespace lumetric::leaftools
