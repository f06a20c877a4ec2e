/*
 * Makes seeds and pseudonyms, for C++ as optional strings and for C as text that the caller frees.
 * The C functions wrap the C++ ones and copy their results. A failure passes through as an absent
 * value, which becomes null in C.
 */
#include "lumetric/Core/LMPrivateData.h"

#include <array>
#include <cstring>

#include "lumetric/Platform/Base/Crypto.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace {

// Base64 makes 4 characters of every started group of 3 bytes: 512 bytes are 171 groups, so 684
// characters.
constexpr std::size_t seedSize = 512;
// The closing null ends the loops over `LMPrivateAllKeys`.
constexpr std::array<const char*, 4> allKeys = {
    "analyticsID", "userPrivateSeed", "contentPrivateSeed", nullptr};

std::optional<std::string> inBase64(const std::optional<std::string>& bytes) {
  return bytes ? std::optional(lumetric::crypto::base64(*bytes)) : std::nullopt;
}

char* copyForC(const std::optional<std::string>& text) {
  return text ? strdup(text->c_str()) : nullptr;
}

}  // namespace

const char* const kLMPrivateAnalyticsID = allKeys[0];
const char* const kLMPrivateUserSeed = allKeys[1];
const char* const kLMPrivateContentSeed = allKeys[2];

const char* const* LMPrivateAllKeys() {
  return allKeys.data();
}

const LMLogObject* LMLog() {
  static constexpr lumetric::Log log("Lumetric");
  return &log;
}

char* LMObfuscateID(const char* identifier, const char* seed) {
  if (!identifier || !seed) {
    return nullptr;
  }
  return lumetric::shielded("LMObfuscateID",
                            [&] { return copyForC(lumetric::obfuscateID(identifier, seed)); });
}

char* LMGenerateSeed() {
  return lumetric::shielded("LMGenerateSeed", [] { return copyForC(lumetric::generateSeed()); });
}

namespace lumetric {

// Without a zero byte `find` gives `npos`, and `substr` keeps the whole identifier.
std::optional<std::string> obfuscateID(std::string_view identifier, std::string_view seed) {
  // The key is the seed's text, not the bytes that it encodes: pseudonyms already sent depend on
  // it.
  return inBase64(crypto::hmacSHA256(seed, identifier.substr(0, identifier.find('\0'))));
}

std::optional<std::string> generateSeed() {
  return inBase64(crypto::randomBytes(seedSize));
}

}  // namespace lumetric
