#include "lumetric/Platform/Tallykit/Upload/Internal/Flusher.h"

#include <algorithm>
#include <cmath>

#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Random.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Shutdown.h"

namespace lumetric::tallykit {
namespace {

constexpr Seconds firstBackOff(1);
constexpr Seconds longestBackOff = std::chrono::minutes(10);
constexpr Seconds longestRetryAfter = std::chrono::hours(24);

/// The one thread that waits for the network. It never ends, since the end of a thread that has
/// used TLS would race with the exit of the process.
SerialQueue& uploadThread() {
  static Immortal<SerialQueue> queue("Tallykit.upload");
  return *queue;
}

/// Jittered, so that the devices that a collector turned away do not all come back together.
Seconds backOff(int setbacksInARow, Seconds retryAfter) {
  const Seconds ceiling = std::min(firstBackOff * std::exp2(setbacksInARow - 1), longestBackOff);
  const Seconds asked = std::clamp(retryAfter, Seconds::zero(), longestRetryAfter);
  return std::max(ceiling * randomBetween(0.5, 1), asked * randomBetween(1, 1.1));
}

}  // namespace

Flusher::Flusher(AccessQueue& accessQueue,
                 TrackingConsent consent,
                 std::shared_ptr<const TKEndpointType> endpoint,
                 const UploadBatchEventConfig& config,
                 std::unique_ptr<UploadClient> client)
    : accessQueue_(accessQueue),
      consent_(std::move(consent)),
      endpoint_(std::move(endpoint)),
      config_(config),
      client_(std::move(client)) {
  UploadQueue::of(endpoint_);  // Earlier runs may have left events there.
}

void Flusher::flush(Place place, Asker asker, Completion completion) {
  accessQueue_.whenReached(
      place, [self = shared_from_this(), asker, completion = std::move(completion)]() mutable {
        self->request(asker, std::move(completion));
      });
}

void Flusher::request(Asker asker, Completion completion) {
  const bool isFirst = requests_.withLock([&](Requests& requests) {
    requests.completions.push_back(std::move(completion));
    requests.isByHost = requests.isByHost || asker == Asker::host;
    return requests.completions.size() == 1;
  });
  if (isFirst) {
    uploadThread().async([self = shared_from_this()] { self->serveRequests(); });
  }
}

void Flusher::serveRequests() {
  // They complete as they are destroyed, however this function ends.
  const Requests served =
      requests_.withLock([](Requests& requests) { return std::exchange(requests, {}); });

  const std::vector<UploadQueue*> queues = UploadQueue::allOf(endpoint_);
  for (UploadQueue* queue : queues) {
    queue->commit();
  }
  if (isExiting()) {
    return;
  }
  if (consent_.isAllowed()) {
    deliver(queues, served.isByHost);
  } else {
    awaitConsent();
  }
}

void Flusher::awaitConsent() {
  if (!std::exchange(awaitsConsent_, true)) {
    consent_.whenAllowed([weak = weak_from_this()] {
      if (const auto self = weak.lock()) {
        self->flush(Asker::library);
      }
    });
  }
}

void Flusher::deliver(const std::vector<UploadQueue*>& queues, bool isByHost) {
  Destination destination{*client_, config_, endpoint_->url(), endpoint_->name()};

  // A new collector is not made to wait for the failures of the old one.
  if (destination.url != url_) {
    url_ = destination.url;
    probings_.clear();
    setbacksInARow_ = 0;
    isPaused_ = false;
  }
  if (isPaused_ && !isByHost) {
    return;
  }

  std::optional<Setback> setback;
  for (UploadQueue* queue : queues) {
    if (auto met = Delivery(*queue, probings_[queue], destination).run()) {
      setback = std::move(met);
    }
    // One queue's trouble need not be another's, but a pause that was asked for holds for all.
    if (setback && setback->retryAfter > Seconds::zero()) {
      break;
    }
  }
  if (!setback || destination.hasAccepted || setback->cause == Setback::Cause::anotherProcess) {
    setbacksInARow_ = 0;
  }
  if (setback && !isExiting()) {
    pause(*setback);
  }
}

void Flusher::pause(const Setback& setback) {
  const Seconds delay = backOff(++setbacksInARow_, setback.retryAfter);
  services::get<Clock>()->schedule(delay, [weak = weak_from_this(), number = ++pauseNumber_] {
    uploadThread().async([weak, number] {
      if (const auto self = weak.lock()) {
        self->resume(number);
      }
    });
  });
  // Only the collector needs sparing. After any other setback, a flush may try sooner.
  isPaused_ = setback.cause == Setback::Cause::collector;
  tallykitLog.log("Could not upload (%s); the events stay queued, and the next try is in %d s",
                  Public{setback.reason},
                  std::lround(delay.count()));
}

void Flusher::resume(std::uint64_t pauseNumber) {
  if (pauseNumber == pauseNumber_) {
    isPaused_ = false;
    flush(Asker::library);
  }
}

}  // namespace lumetric::tallykit
