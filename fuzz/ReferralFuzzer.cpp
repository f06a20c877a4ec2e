// Whatever address opens the host, what is kept of it holds nothing that was to be removed.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "lumetric/Core/Internal/Referral.h"
#include "lumetric/Platform/Coding/Decode.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace {

using namespace lumetric;

void require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

/// Judged on the text, and not by the parser that is being tested.
bool hasCredentials(std::string_view address) {
  address.remove_prefix(address.find(':') + 1);
  if (!address.starts_with("//")) {
    return false;
  }
  const std::string_view authority = address.substr(0, address.find_first_of("/?#", 2));
  return authority.find('@') != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Referral referral = parseReferral(URL::parse(text), text);
  (void)decodeJSON<CampaignData>(encodeJSON(referral.campaign));
  if (!referral.url) {
    return 0;
  }

  const std::string kept = referral.url->absoluteString();
  require(!hasCredentials(kept));
  if (referral.url->scheme() == "file") {
    require(kept.find("/redacted/redacted") != std::string::npos);
  } else {
    require(kept.find('?') >= kept.find('#'));
  }
  return 0;
}
