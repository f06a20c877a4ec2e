/*
 * Builds the flusher that does the sending and forwards every flush to it. The flusher gets the
 * access queue and the consent from the app's session manager, so both work with the same ones.
 * Copies of the manager share this flusher and the one upload client made for it.
 */
#include "lumetric/Platform/Tallykit/Upload/FlushManager.h"

#include "lumetric/Platform/Tallykit/Upload/Internal/FlushTrigger.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Flusher.h"

namespace lumetric::tallykit {

FlushManager::FlushManager(const AppSessionManager& appSessionManager,
                           const Client& /*client*/,
                           std::shared_ptr<const TKEndpointType> endpoint,
                           ContentType /*contentType*/,
                           const UploadBatchEventConfig& config,
                           const URLSessionUploadClientFactory& clientFactory)
    : flusher_(std::make_shared<Flusher>(*appSessionManager.accessQueue_,
                                         appSessionManager.trackingConsent_,
                                         std::move(endpoint),
                                         config,
                                         clientFactory.makeClient())) {
  // This comes last because the route needs a finished flusher. Through it, flushes triggered by
  // session managers reach this one.
  appSessionManager.flushRoute_->leadTo(flusher_);
}

void FlushManager::flush(Completion completion, Asker asker) const {
  flusher_->flush(asker, std::move(completion));
}

void FlushManager::flush(Place place, Completion completion, Asker asker) const {
  flusher_->flush(place, asker, std::move(completion));
}

}  // namespace lumetric::tallykit
