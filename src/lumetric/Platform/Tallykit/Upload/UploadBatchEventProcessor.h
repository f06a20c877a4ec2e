#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <map>
#include <memory>
#include <string>

#include "lumetric/Platform/Tallykit/EventProcessor.h"
#include "lumetric/Platform/Tallykit/Upload/Client.h"
#include "lumetric/Platform/Tallykit/Upload/ContentType.h"
#include "lumetric/Platform/Tallykit/Upload/TKEndpointType.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventConfig.h"

namespace lumetric::tallykit {

class UploadQueue;
struct Segment;

/// Puts every event into the endpoint's queue on disk, from where a `FlushManager` sends it with
/// the context that its session has now. The events that come before a session's first context are
/// held back until that has arrived or the session is over.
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
  [[nodiscard]] std::shared_ptr<Segment> makeSegment(const std::string& sessionID) const;

  const Client client_;
  UploadQueue& queue_;

  // Where the next event of each session goes, or of the stretch between two under the empty
  // identifier. Used only on the access queue.
  std::map<std::string, std::shared_ptr<Segment>> segments_;
};

}  // namespace lumetric::tallykit
