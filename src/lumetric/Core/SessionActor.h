#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/SerialQueue.h"

namespace lumetric {

/// Where the debug processor works, out of the events' way.
class SessionActor {
 public:
  using ActorType = SerialQueue;

  SessionActor() = delete;

  static ActorType& shared();
};

}  // namespace lumetric
