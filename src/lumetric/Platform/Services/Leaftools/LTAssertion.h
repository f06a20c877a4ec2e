#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Object.h"

namespace lumetric::leaftools {

/// A claim that counts until the last reference to it is released.
class LTAssertion : public virtual Object {};

}  // namespace lumetric::leaftools
