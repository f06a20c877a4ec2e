#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Records/Audio/ListeningActionSourceType.h"
#include "lumetric/Records/Audio/ListeningRoutedTo.h"

namespace lumetric {

/// Where a command to the player came from, and where the sound went.
struct ListeningActionSourceData {
  ListeningActionSourceType listeningActionSourceType;
  ListeningRoutedTo listeningRoutedTo;
};

}  // namespace lumetric
