/*
 * Guards stored JSON against damage with a checksum spelt in white space. `sealOf` turns the low
 * bits of `checksum` into characters, and `unseal` cuts them off and works them out again from the
 * rest.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/Seal.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "lumetric/Platform/Coding/Decoder.h"

namespace lumetric::tallykit {
namespace {

/// The four characters that JSON takes for white space.
constexpr std::string_view digits = " \t\n\r";
// Each character holds two bits, so a seal carries the low 30 bits of the checksum.
constexpr std::size_t sealLength = 15;

bool isObjectWith(const std::string& text, std::initializer_list<std::string_view> keys) {
  try {
    const Value tree = coding::parseJSON(text);
    const Dictionary& members = coding::Decoder(tree).members();
    return std::ranges::all_of(keys, [&](auto key) { return members.contains(std::string(key)); });
  } catch (const CodingError&) {
    return false;
  }
}

}  // namespace

std::uint64_t checksum(std::string_view text) {
  std::uint64_t sum = text.size();
  const auto mix = [&](const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 30);
  };
  for (; text.size() >= sizeof sum; text.remove_prefix(sizeof sum)) {
    mix(text.data(), sizeof sum);
  }
  // The last bytes are padded with zeros; the length, which starts the sum, tells padding from
  // real zero bytes.
  mix(text.data(), text.size());
  return sum;
}

std::string sealOf(std::string_view json) {
  std::string seal(sealLength, ' ');
  std::uint64_t sum = checksum(json);
  for (char& digit : seal) {
    // The lowest digit comes first: a sum of 6 gives a newline for 2, a tab for 1, then spaces.
    digit = digits[sum % digits.size()];
    sum /= digits.size();
  }
  return seal;
}

bool unseal(std::string& text, std::initializer_list<std::string_view> keys) {
  const bool hasNoSeal = text.ends_with('}');
  if (hasNoSeal) {
    return text.starts_with('{') && isObjectWith(text, keys);
  }
  // A text no longer than a seal gives length 0 and fails. The text is cut even if it is damaged.
  const std::size_t length = text.size() - std::min(text.size(), sealLength);
  const bool isIntact = length > 0 && text.ends_with(sealOf({text.data(), length}));
  text.resize(length);
  return isIntact;
}

}  // namespace lumetric::tallykit
