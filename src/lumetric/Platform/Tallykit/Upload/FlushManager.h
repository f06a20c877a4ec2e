#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>

#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Tallykit/AccessQueue.h"
#include "lumetric/Platform/Tallykit/AppSessionManager.h"
#include "lumetric/Platform/Tallykit/Upload/Client.h"
#include "lumetric/Platform/Tallykit/Upload/ContentType.h"
#include "lumetric/Platform/Tallykit/Upload/TKEndpointType.h"
#include "lumetric/Platform/Tallykit/Upload/URLSessionUploadClientFactory.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"

namespace lumetric::tallykit {

class Flusher;

/// Sends the endpoint's queue to its collector: when it is asked to, when a session manager of
/// `appSessionManager` triggers it, when consent arrives, and when a pause after a failure is over.
///
/// It is a handle: its copies are the same manager. Any thread may call it. Once the last copy is
/// gone it starts nothing new; flushes that were asked for still complete.
class FlushManager {
 public:
  /// Who asks for a flush. A pause after a failure holds back the library's own, but one that the
  /// host asks for makes an attempt at once.
  enum class Asker { library, host };

  /// It keeps `endpoint` alive, which must not be null. Each batch names the client that queued its
  /// events, which in an application group need not be this one.
  FlushManager(const AppSessionManager& appSessionManager,
               const Client& client,
               std::shared_ptr<const TKEndpointType> endpoint,
               ContentType contentType,
               const UploadBatchEventConfig& config,
               const URLSessionUploadClientFactory& clientFactory);

  /// A place among the tasks of the access queue.
  using Place = AccessQueue::Place;

  /// Writes the events submitted before this call to disk, and sends them in the background: at
  /// once, also while a pause after a failure holds back the library's own attempts.
  /// `completion` follows exactly once: when they have been sent, or when they have to wait for
  /// consent, for their session's context or for the collector.
  ///
  /// A processor may wait for it. Called on the access queue, it takes what the processors before
  /// the caller have been told, and none of its steps waits for that queue.
  void flush(Completion completion = {}, Asker asker = Asker::host) const;

  /// The same, from a place that the caller took earlier with the access queue's `here()`: for a
  /// flush that first waits for something else, and must not then wait behind the caller.
  void flush(Place place, Completion completion, Asker asker) const;

 private:
  std::shared_ptr<Flusher> flusher_;
};

}  // namespace lumetric::tallykit
