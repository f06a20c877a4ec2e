#pragma once

#include <cstdint>
#include <optional>

#include "lumetric/Core/Internal/Identity.h"

namespace lumetric {

/// The controller's copy of the user's private values. What was read before a reset was stored
/// cannot undo that reset.
class PrivateDataCache {
 public:
  /// Says which resets a reading of the store has seen. Absent while one is being written, when a
  /// reading may give either set of values.
  using Ticket = std::optional<std::uint64_t>;

  [[nodiscard]] const Identity& identity() const { return identity_; }

  /// Whether all three values are known to be those of the store.
  [[nodiscard]] bool isCurrent() const { return isCurrent_; }
  void markOutdated() { isCurrent_ = false; }
  void forget() { identity_ = {}; }

  [[nodiscard]] Ticket ticket() const;

  /// Takes in a reading, unless there has been a reset since its ticket.
  void merge(const PrivateData& reading, Ticket ticket);
  [[nodiscard]] bool wouldChange(const PrivateData& reading, Ticket ticket) const;

  /// The reset lasts until its values have been written.
  void beginReset(const PrivateData& fresh);
  void endReset() { ++resetsEnded_; }

 private:
  [[nodiscard]] bool isValid(Ticket ticket) const { return ticket && *ticket == resetsBegun_; }
  void take(const PrivateData& values);

  Identity identity_;
  bool isCurrent_ = false;
  std::uint64_t resetsBegun_ = 0;
  std::uint64_t resetsEnded_ = 0;
};

}  // namespace lumetric
