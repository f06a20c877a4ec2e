#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <optional>
#include <string>

#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Base/URL.h"

namespace lumetric::tallykit {

/// Where events go. It is asked on any thread, and should answer at once.
class TKEndpointType : public virtual Object {
 public:
  /// The collector's address, http or https. It is read at each flush.
  [[nodiscard]] virtual URL url() const = 0;

  /// Sent with every batch. It is read at each flush.
  [[nodiscard]] virtual std::string name() const = 0;

  /// The application group whose processes share one queue; absent for a queue of the
  /// application's own. It is read when a processor or a flush manager is made, and a flush
  /// sends every queue that it has named so far.
  [[nodiscard]] virtual std::optional<std::string> sharedContainerIdentifier() const = 0;
};

}  // namespace lumetric::tallykit
