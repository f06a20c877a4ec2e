#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Base/Reply.h"
#include "lumetric/Platform/Base/Services.h"
#include "lumetric/Platform/Base/URL.h"

namespace lumetric::leaftools {

/// Service: the configuration that a host gets from its servers. The default has no address and
/// answers with an error. A host that knows its collector in advance only calls `setTallykitURL`.
class LTBag {
 public:
  virtual ~LTBag() = default;

  /// The address to which events are uploaded. It may answer at once or later, on any thread, but
  /// it must answer: until it does, a flush that needs the address waits, and so does a processor
  /// that waits for that flush, with the events behind it.
  virtual void tallykitURL(Reply<URL> completion) = 0;

  static services::Slot<LTBag>& slot();
};

/// Asks the `LTBag` service. Whatever that does, `completion` is called exactly once.
void tallykitURL(Reply<URL> completion);

/// Installs a bag that answers `url`.
void setTallykitURL(URL url);

}  // namespace lumetric::leaftools
