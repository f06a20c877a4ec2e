#include "lumetric/Core/Defaults.h"

#include "lumetric/Platform/Base/UserDefaults.h"

namespace lumetric {
namespace {

constexpr std::string_view enabledKey = "RDAnalyticsJitterSettingsEnabled";
constexpr std::string_view lowBoundKey = "RDAnalyticsJitterLowBoundValue";
constexpr std::string_view upperBoundKey = "RDAnalyticsJitterUpperBoundValue";

}  // namespace

bool Defaults::analyticsJitterSettingsEnabled() {
  return UserDefaults::standard().boolean(enabledKey);
}

void Defaults::setAnalyticsJitterSettingsEnabled(bool enabled) {
  UserDefaults::standard().set(enabledKey, enabled);
}

std::int64_t Defaults::analyticsJitterLowBoundValue() {
  return UserDefaults::standard().integer(lowBoundKey, -600);
}

void Defaults::setAnalyticsJitterLowBoundValue(std::int64_t seconds) {
  UserDefaults::standard().set(lowBoundKey, seconds);
}

std::int64_t Defaults::analyticsJitterUpperBoundValue() {
  return UserDefaults::standard().integer(upperBoundKey, 600);
}

void Defaults::setAnalyticsJitterUpperBoundValue(std::int64_t seconds) {
  UserDefaults::standard().set(upperBoundKey, seconds);
}

}  // namespace lumetric
