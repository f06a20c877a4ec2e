#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>

namespace lumetric {

/// The absolute address of a link that leads out of the application.
struct ExternalLinkData {
  std::string externalUrl;
};

}  // namespace lumetric
