#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "lumetric/Platform/Base/Completion.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Platform/Tallykit/AccessQueue.h"
#include "lumetric/Platform/Tallykit/TrackingConsent.h"
#include "lumetric/Platform/Tallykit/Upload/FlushManager.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Delivery.h"

namespace lumetric::tallykit {

/// Decides when a `Delivery` runs: it merges flushes that pile up, waits for consent, and pauses
/// after a setback. Whatever it puts off, it takes up again by itself.
class Flusher : public std::enable_shared_from_this<Flusher> {
 public:
  Flusher(AccessQueue& accessQueue,
          TrackingConsent consent,
          std::shared_ptr<const TKEndpointType> endpoint,
          const UploadBatchEventConfig& config,
          std::unique_ptr<UploadClient> client);

  using Asker = FlushManager::Asker;
  using Place = FlushManager::Place;

  /// Takes what comes before `place` on the access queue, and waits for none of its tasks after
  /// that. Any thread may call it.
  void flush(Place place, Asker asker, Completion completion = {});

  /// From where the caller stands on the access queue.
  void flush(Asker asker, Completion completion = {}) {
    flush(accessQueue_.here(), asker, std::move(completion));
  }

 private:
  /// The flushes that no pass has taken up yet.
  struct Requests {
    std::vector<Completion> completions;
    bool isByHost = false;
  };

  void request(Asker asker, Completion completion);

  // These run on the upload thread.
  void serveRequests();
  void awaitConsent();
  void deliver(const std::vector<UploadQueue*>& queues, bool isByHost);
  void pause(const Setback& setback);
  void resume(std::uint64_t pauseNumber);

  AccessQueue& accessQueue_;
  const TrackingConsent consent_;
  const std::shared_ptr<const TKEndpointType> endpoint_;
  const UploadBatchEventConfig config_;

  Guarded<Requests> requests_;

  // Used only on the upload thread.
  const std::unique_ptr<UploadClient> client_;
  bool awaitsConsent_ = false;
  std::optional<URL> url_;  // The collector that the following are about.
  std::map<const UploadQueue*, Probing> probings_;
  int setbacksInARow_ = 0;
  bool isPaused_ = false;
  std::uint64_t pauseNumber_ = 0;
};

}  // namespace lumetric::tallykit
