/*
 * Merges readings of the store into one identity and drops those whose ticket is absent or older
 * than the latest reset.
 */
#include "lumetric/Core/Internal/PrivateDataCache.h"

namespace lumetric {

PrivateDataCache::Ticket PrivateDataCache::ticket() const {
  return resetsEnded_ == resetsBegun_ ? Ticket(resetsBegun_) : std::nullopt;
}

void PrivateDataCache::merge(const PrivateData& reading, Ticket ticket) {
  if (isValid(ticket)) {
    take(reading);
  }
}

bool PrivateDataCache::wouldChange(const PrivateData& reading, Ticket ticket) const {
  return isValid(ticket) && identity_.updatedWith(reading).values() != identity_.values();
}

void PrivateDataCache::beginReset(const PrivateData& fresh) {
  ++resetsBegun_;
  take(fresh);
}

void PrivateDataCache::take(const PrivateData& values) {
  identity_ = identity_.updatedWith(values);
  // The new values must be complete by themselves: judged after merging, old values could fill the
  // gaps.
  isCurrent_ = isCurrent_ || Identity().updatedWith(values).isComplete();
}

}  // namespace lumetric
