#pragma once

#include "lumetric/Platform/Base/Config.h"

// The user's private analytics values. This header can be included from C, and any thread may call
// its functions.
#ifdef __cplusplus
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lumetric/Platform/Base/Log.h"

using LMLogObject = lumetric::Log;

extern "C" {
#else
typedef struct LMLogObject LMLogObject;
#endif

/// The key of the UUID that stands for the user.
extern const char* const kLMPrivateAnalyticsID;

/// The keys of the two seeds from which each content's pseudonyms are derived.
extern const char* const kLMPrivateUserSeed;
extern const char* const kLMPrivateContentSeed;

/// The three keys above, in that order, and then a null. The array is constant: nobody frees it.
const char* const* LMPrivateAllKeys(void);

/// The log of the category "Lumetric". It is always the same one: nobody frees it.
const LMLogObject* LMLog(void);

/// The pseudonym of `identifier`: its HMAC-SHA-256 under the text of `seed`, as 44 characters of
/// Base64. Null if an argument is null. The caller releases the result with `free`.
char* LMObfuscateID(const char* identifier, const char* seed);

/// A new seed: 512 secure random bytes, as 684 characters of Base64. Null if the random source
/// fails. The caller releases the result with `free`.
char* LMGenerateSeed(void);

#ifdef __cplusplus
}

namespace lumetric {

/// Some or all of the private values, by their keys.
using PrivateData = std::map<std::string, std::string, std::less<>>;

/// `LMObfuscateID` for C++. Here too the identifier ends at its first zero byte.
[[nodiscard]] std::optional<std::string> obfuscateID(std::string_view identifier,
                                                     std::string_view seed);

/// `LMGenerateSeed` for C++.
[[nodiscard]] std::optional<std::string> generateSeed();

}  // namespace lumetric
#endif
