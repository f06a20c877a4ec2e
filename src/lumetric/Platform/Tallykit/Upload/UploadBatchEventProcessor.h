#pragma once

#include <memory>
#include <string>

#include "lumetric/Platform/Tallykit/EventProcessor.h"
#include "lumetric/Platform/Tallykit/Upload/Client.h"
#include "lumetric/Platform/Tallykit/Upload/ContentType.h"
#include "lumetric/Platform/Tallykit/Upload/TKEndpointType.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"

namespace lumetric::tallykit {

class UploadQueue;
struct QueuedSession;

/// Puts every event into the endpoint's queue on disk, from where a `FlushManager` sends it. A
/// session's events are held back until its context has arrived or it is over.
class UploadBatchEventProcessor final : public EventProcessorType {
 public:
  /// `endpoint` must not be null.
  UploadBatchEventProcessor(Client client,
                            const std::shared_ptr<const TKEndpointType>& endpoint,
                            ContentType contentType,
                            const UploadBatchEventConfig& config);

  void process(const ProcessEvent& event) override;
  void didStartSession(const Session& session) override;
  void didUpdateSession(const Session& session) override;

  /// Returns when the session's events are on disk.
  void didEndSession(const Session& session, Date endDate) override;

 private:
  void follow(const std::string& sessionID);
  void setContext(const Session& session);

  const Client client_;
  UploadQueue& queue_;

  // The running session, or the stretch between two. Used only on the access queue.
  std::shared_ptr<const QueuedSession> session_;
};

}  // namespace lumetric::tallykit
