#include "lumetric/Core/SessionActor.h"

#include "lumetric/Platform/Base/Immortal.h"

namespace lumetric {

SessionActor::ActorType& SessionActor::shared() {
  static Immortal<ActorType> actor("SessionActor");
  return *actor;
}

}  // namespace lumetric
