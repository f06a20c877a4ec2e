#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>

// The codes with which a change of the user's accounts is announced. There may be others.
namespace lumetric::leaftools {

enum class LTAccountsType : std::uint64_t { vendora = 1, nimbix = 2 };

enum class LTAccountsDidChangeReason : std::uint64_t {
  signedIn = 100,
  signedOut = 101,
  switched = 102,  ///< One account took the place of another.
};

}  // namespace lumetric::leaftools
