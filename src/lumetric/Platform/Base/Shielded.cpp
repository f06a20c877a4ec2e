#include "lumetric/Platform/Base/Shielded.h"

#include <exception>

#include "lumetric/Platform/Base/Log.h"

namespace lumetric {

void logCurrentException(std::string_view culprit) noexcept {
  // The exception's own message stays out of the log: a host's may quote the user's data.
  platformLog.error("Ignored an exception from %s", Public{culprit});
}

}  // namespace lumetric
