#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Cases.h"

namespace lumetric {

/// Where the sound comes out. `drivedeck` is the in-car system, `auralink` wireless earphones,
/// `domecho` a smart speaker and `boxcast` a set-top box.
enum class ListeningRoutedTo {
  unknown,
  device,
  drivedeck,
  carAudio,
  headphones,
  auralink,
  domecho,
  boxcast
};

}  // namespace lumetric
