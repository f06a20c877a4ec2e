#include "lumetric/Views/ExposureViewModifier.h"

#include <utility>

#include "lumetric/Core/Logger.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/MainQueue.h"
#include "lumetric/Platform/Base/UserDefaults.h"
#include "lumetric/Views/AnalyticsVisibility.h"
#include "lumetric/Views/DataViewModifier.h"
#include "lumetric/Views/EnvironmentValues.h"

namespace lumetric {
namespace {

// An exposure must exceed both.
constexpr double visibleRatio = 0.5;
constexpr std::chrono::seconds visibleDuration(1);

constexpr double overlayOpacity = 0.15;

bool enableOverlay() {
  return UserDefaults::standard().boolean("LumetricOverlayImpressions");
}

// Each axis is compared on its own, so that a ratio which is not a number fails the test.
bool isMostlyVisible(const ui::Geometry& geometry) {
  const ui::Size& seen = geometry.clippedFrame.size;
  return seen.width / geometry.size.width > visibleRatio &&
         seen.height / geometry.size.height > visibleRatio;
}

void logOutcome(std::string_view eventName, const tallykit::EventSubmitResult& result) {
  if (result.status == tallykit::EventSubmitResult::Status::failed) {
    Logger::eventViewModifier().error("Unable to submit %s: %s", eventName, result.reason);
  } else if (result.event) {
    Logger::eventViewModifier().log("Reported %s", result.event->name);
  }
}

// The arguments are copies, because the size provider may remove the view that they come from.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void emit(tallykit::AnyEventType event, Date startTime, ui::EnvironmentValues values) {
  const auto& original = values[env::tracker];
  const std::shared_ptr<LMTracker> copy = original ? original->copy() : nullptr;
  if (!copy) {
    return;
  }

  // By the time the transaction runs, the host may have given the cell to other content.
  auto records = values[env::_dataStack].measured(values[env::_sizeProvider].get());
  copy->transaction([event = std::move(event), startTime, records = std::move(records)](
                        tallykit::AccessTracker& access) {
    access.explicitTime(event, startTime);
    pushDataStackRecords(records, access);
    access.submit(event, /*onlyIfTimed=*/false, [event](const auto& result) {
      logOutcome(event->name, result);
    });
  });
}

}  // namespace

void ExposureViewModifier::update(const ExposureHandlerKind& handler) {
  handler_ = handler;

  const auto& manager = environment()[env::analyticsVisibilityManager];
  if (manager == manager_) {
    return;
  }
  manager_ = manager;
  subscription_ = {};
  if (manager_) {
    subscription_ = manager_->statePublisher().sink([this](Manager::State) { followSight(); });
  }
  followSight();
}

void ExposureViewModifier::onGeometryChange(const ui::Geometry& geometry) {
  const bool isVisible = isMostlyVisible(geometry);
  if (std::exchange(hasVisibleGeometry_, isVisible) != isVisible) {
    followSight();
  }
}

void ExposureViewModifier::followSight() {
  // Not manager_, which may still signal between an evaluation and this modifier's update.
  const auto& screen = environment()[env::analyticsVisibilityManager];
  if (!hasVisibleGeometry_ || !screen || screen->state() == Manager::State::hidden) {
    endPeriod();
  } else if (!period_) {
    startPeriod();
  }
}

std::optional<ui::Overlay> ExposureViewModifier::overlay() const {
  if (!enableOverlay()) {
    return std::nullopt;
  }
  return ui::Overlay{.color = period_ ? period_->overlayColor : ui::Color::red,
                     .opacity = overlayOpacity,
                     .allowsHitTesting = false};
}

void ExposureViewModifier::startPeriod() {
  period_ = std::make_shared<Period>(Period{.visibleTime = currentTime()});
  if (!enableOverlay()) {
    return;
  }
  const auto turnGreen = [scheduledBy = std::weak_ptr<Period>(period_)] {
    if (const auto period = scheduledBy.lock()) {
      period->overlayColor = ui::Color::green;
    }
  };
  services::get<Clock>()->schedule(visibleDuration, [turnGreen] { MainQueue::async(turnGreen); });
}

void ExposureViewModifier::endPeriod() {
  const auto period = std::exchange(period_, nullptr);
  if (!period || currentTime() - period->visibleTime <= visibleDuration) {
    return;
  }
  if (const auto* record = std::get_if<tallykit::AnyRecord>(&handler_)) {
    collect(*record);
  } else {
    emit(std::get<tallykit::AnyEventType>(handler_), period->visibleTime, environment());
  }
}

void ExposureViewModifier::collect(const tallykit::AnyRecord& record) const {
  if (const auto& collector = environment()[env::exposureCollector]) {
    collector->storage_.push_back(record);
  }
}

}  // namespace lumetric
