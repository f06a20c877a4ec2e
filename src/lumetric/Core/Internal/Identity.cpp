#include "lumetric/Core/Internal/Identity.h"

#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {
namespace {

constexpr std::size_t valueCount = 3;

std::optional<std::string> valueIn(const PrivateData& values, const char* key) {
  const auto found = values.find(key);
  if (found == values.end() || found->second.empty()) {
    return std::nullopt;
  }
  return found->second;
}

std::optional<std::string> pseudonym(const std::string& contentID,
                                     const std::optional<std::string>& seed) {
  return seed ? obfuscateID(contentID, *seed) : std::nullopt;
}

}  // namespace

Identity Identity::updatedWith(const PrivateData& reading) const {
  PrivateData merged = values();
  for (const auto* key = LMPrivateAllKeys(); *key; ++key) {
    if (auto value = valueIn(reading, *key)) {
      merged[*key] = *std::move(value);
    }
  }
  Identity updated;
  updated.values_ = std::make_shared<const PrivateData>(std::move(merged));
  return updated;
}

const PrivateData& Identity::values() const {
  static const Immortal<PrivateData> none;
  return values_ ? *values_ : *none;
}

bool Identity::isComplete() const {
  return values().size() == valueCount;
}

std::optional<std::string> Identity::analyticsID() const {
  return valueIn(values(), kLMPrivateAnalyticsID);
}

std::optional<std::string> Identity::contentPrivateID(const std::string& contentID) const {
  return pseudonym(contentID, valueIn(values(), kLMPrivateContentSeed));
}

std::optional<std::string> Identity::contentUserID(const std::string& contentID) const {
  return pseudonym(contentID, valueIn(values(), kLMPrivateUserSeed));
}

}  // namespace lumetric
