#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "lumetric/Core/LMPrivateData.h"

namespace lumetric {

/// The controller's copy of the user's private values. It takes no empty value and drops none, and
/// what was read before a reset was stored cannot undo that reset. Any thread may use it.
class PrivateDataCache {
 public:
  /// Says which resets a reading of the store has seen. Absent while one is being written, when a
  /// reading may give either set of values.
  using Ticket = std::optional<std::uint64_t>;

  [[nodiscard]] std::optional<std::string> value(const std::string& key) const;

  /// Whether all three values are known to be those of the store.
  [[nodiscard]] bool isCurrent() const;
  void markOutdated();

  [[nodiscard]] Ticket ticket() const;

  /// Takes in a reading, unless there has been a reset since its ticket.
  void merge(const PrivateData& reading, Ticket ticket);
  [[nodiscard]] bool wouldChange(const PrivateData& reading, Ticket ticket) const;

  /// The reset lasts until its values have been written.
  void beginReset(const PrivateData& fresh);
  void endReset();

  /// `use` runs under the lock. If it queues the values for writing, then of several resets the one
  /// that stays here is also the last to reach the store.
  template <class Use>
  void withValues(Use use) const {
    const std::lock_guard lock(mutex_);
    use(values_);
  }

 private:
  void take(const PrivateData& values);

  mutable std::mutex mutex_;  // Guards everything below.
  PrivateData values_;
  bool isCurrent_ = false;
  std::uint64_t resetsBegun_ = 0;
  std::uint64_t resetsEnded_ = 0;
};

}  // namespace lumetric
