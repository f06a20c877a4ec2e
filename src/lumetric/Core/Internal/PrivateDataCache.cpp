#include "lumetric/Core/Internal/PrivateDataCache.h"

#include <algorithm>
#include <span>

namespace lumetric {
namespace {

std::optional<std::string> valueIn(const PrivateData& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end() || found->second.empty()) {
    return std::nullopt;
  }
  return found->second;
}

std::span<const char* const> allKeys() {
  return {LMPrivateAllKeys(), 3};
}

}  // namespace

std::optional<std::string> PrivateDataCache::value(const std::string& key) const {
  const std::lock_guard lock(mutex_);
  return valueIn(values_, key);
}

bool PrivateDataCache::isCurrent() const {
  const std::lock_guard lock(mutex_);
  return isCurrent_;
}

void PrivateDataCache::markOutdated() {
  const std::lock_guard lock(mutex_);
  isCurrent_ = false;
}

PrivateDataCache::Ticket PrivateDataCache::ticket() const {
  const std::lock_guard lock(mutex_);
  return resetsEnded_ == resetsBegun_ ? Ticket(resetsBegun_) : std::nullopt;
}

void PrivateDataCache::merge(const PrivateData& reading, Ticket ticket) {
  const std::lock_guard lock(mutex_);
  if (ticket == resetsBegun_) {
    take(reading);
  }
}

bool PrivateDataCache::wouldChange(const PrivateData& reading, Ticket ticket) const {
  const std::lock_guard lock(mutex_);
  const auto keys = allKeys();
  return ticket == resetsBegun_ && std::any_of(keys.begin(), keys.end(), [&](const char* key) {
           const auto value = valueIn(reading, key);
           return value && value != valueIn(values_, key);
         });
}

void PrivateDataCache::beginReset(const PrivateData& fresh) {
  const std::lock_guard lock(mutex_);
  ++resetsBegun_;
  take(fresh);
}

void PrivateDataCache::endReset() {
  const std::lock_guard lock(mutex_);
  ++resetsEnded_;
}

void PrivateDataCache::take(const PrivateData& values) {
  bool isComplete = true;
  for (const char* key : allKeys()) {
    if (auto value = valueIn(values, key)) {
      values_[key] = *std::move(value);
    } else {
      isComplete = false;
    }
  }
  isCurrent_ = isCurrent_ || isComplete;
}

}  // namespace lumetric
