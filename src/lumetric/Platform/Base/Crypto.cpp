#include "lumetric/Platform/Base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "lumetric/Platform/Base/Internal/DefaultService.h"
#include "lumetric/Platform/Base/Internal/Thread.h"
#include "lumetric/Platform/Base/Saturate.h"
#include "lumetric/Platform/Base/Shielded.h"

namespace lumetric::crypto {
namespace {

/// Never null, which OpenSSL takes for a missing key rather than an empty one.
const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* roomIn(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

class OpenSSLRandom final : public SecureRandom {
 public:
  bool fill(std::span<unsigned char> bytes) override {
    const bool isFilled =
        startOpenSSL() && RAND_priv_bytes(bytes.data(), saturate<int>(bytes.size())) == 1;
    // Or this thread's generator is freed when the thread ends, which may be while a host that
    // started OpenSSL itself is exiting.
    if (isLibraryThread()) {
      OPENSSL_thread_stop();
    }
    return isFilled;
  }
};

}  // namespace

bool startOpenSSL() {
  return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
}

services::Slot<SecureRandom>& SecureRandom::slot() {
  return services::slotWithDefault<SecureRandom, OpenSSLRandom>();
}

std::optional<std::string> randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  const bool filled = shielded("the random source", [&] {
    return services::get<SecureRandom>()->fill({roomIn(bytes), count});
  });
  return filled ? std::optional(std::move(bytes)) : std::nullopt;
}

std::optional<std::string> hmacSHA256(std::string_view key, std::string_view message) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  if (!startOpenSSL() || !HMAC(EVP_sha256(),
                               bytesOf(key),
                               saturate<int>(key.size()),
                               bytesOf(message),
                               message.size(),
                               roomIn(digest),
                               nullptr)) {
    return std::nullopt;
  }
  return digest;
}

std::string base64(std::string_view bytes) {
  // OpenSSL also writes the zero that ends every string.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(roomIn(text), bytesOf(bytes), saturate<int>(bytes.size()));
  return text;
}

}  // namespace lumetric::crypto
