#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lumetric/Platform/Base/Services.h"

/// Strings here hold bytes. Any thread may call anything.
namespace lumetric::crypto {

/// Service: random bytes that are fit for secrets. The default is OpenSSL's generator.
class SecureRandom {
 public:
  virtual ~SecureRandom() = default;

  /// False if it cannot fill all of `bytes`.
  [[nodiscard]] virtual bool fill(std::span<unsigned char> bytes) = 0;

  static services::Slot<SecureRandom>& slot();
};

/// Keeps OpenSSL from freeing its tables at exit, while the library's threads may still be using
/// them. That works only before its first use, so whatever else uses it calls this first.
bool startOpenSSL();

/// Absent if the `SecureRandom` service fails.
[[nodiscard]] std::optional<std::string> randomBytes(std::size_t count);

/// The 32 bytes of HMAC-SHA-256; absent if the system cannot compute it.
[[nodiscard]] std::optional<std::string> hmacSHA256(std::string_view key, std::string_view message);

/// In the standard alphabet, padded, on one line.
[[nodiscard]] std::string base64(std::string_view bytes);

}  // namespace lumetric::crypto
