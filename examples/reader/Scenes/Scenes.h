#pragma once

#include <array>

#include <lumetric/Core/LMTracker.h>

// What the user does during the session. Each scene reports through a tracker of its own, which it
// chains from the application's.
namespace reader::scenes {

void readABook(const lumetric::LMTracker& application);

inline constexpr std::array all{&readABook};

}  // namespace reader::scenes
