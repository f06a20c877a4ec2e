#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/SerialQueue.h"

namespace lumetric::tallykit {

/// The serial queue on which pushes, pops, timings, transactions and session changes take effect,
/// in call order, and on which processors and observers are called.
class AccessQueue final : public SerialQueue {
 public:
  /// With this many operations waiting, a thread of the host waits for room.
  static constexpr std::size_t capacity = 10'000;

  /// The process's one queue. It is never destroyed.
  static AccessQueue& background();

  AccessQueue() : SerialQueue("Tallykit.access", capacity) {}
};

}  // namespace lumetric::tallykit
