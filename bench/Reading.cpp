#include "Reading.h"

#include <nlohmann/json.hpp>

#include "lumetric/Bridge/Conversion.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/Platform/Base/Random.h"

namespace lumetric::bench {
namespace {

/// Filled member by member, which is this library's cheapest way; initialiser lists cost more.
template <class T>
nlohmann::json tree(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return rawValue(value);
  } else if constexpr (coding::Aggregate<T>) {
    nlohmann::json object = nlohmann::json::object();
    coding::forEachField(value, [&]<class Field>(std::string_view key, const Field& field) {
      if constexpr (!isInstanceOf<Field, std::optional>) {
        object.emplace(key, tree(field));
      } else if (field) {
        object.emplace(key, tree(*field));
      }
    });
    return object;
  } else {
    return value;
  }
}

}  // namespace

Reading::Reading()
    : session_{12.5, 19.25, false, BridgedDeviceOrientation::portrait},
      content_{.contentID = "urn:uuid:6f1d0c1e-53a7-4c58-9b0e-2f4a8d7c3b19",
               .contentType = BridgedContentType::book,
               .contentPrivateID = "q3V0c2lkZSB0aGUgbGlnaHRob3VzZSBhdCBkYXduISE=",
               .contentUserID = "dGhlIGtlZXBlciBjb3VudHMgdGhlIHNoaXBzIGF0IHM=",
               .contentAcquisitionType = BridgedContentAcquisitionType::storeBought,
               .contentSubType = BridgedContentSubType::traditional(),
               .contentLength = 312,
               .supplementalContentCount = 2,
               .seriesType = BridgedSeriesType::ordered,
               .productionType = BridgedProductionType::nonQVProduction},
      settings_{BridgedScrollViewStatus::off,
                BridgedAutoNightThemeStatus::on,
                BridgedBackgroundColor::sepia,
                "Old Style Serif Book",
                17,
                0.6},
      upSell_({BridgedUpSellLocation::eobReading, BridgedUpSellVariant::endOfBook, "2026.12"}),
      counts_({12, 7, 43}),
      focus_{BridgedDoNotDisturbStatus::off, BridgedDoNotDisturbStatus::on},
      startTime_(std::chrono::system_clock::now() - std::chrono::minutes(25)) {}

void Reading::emit(const LMTracker& tracker) const {
  EventReporter::shared().emitReadEvent(
      tracker, session_, content_, settings_, upSell_, counts_, focus_, startTime_);
}

std::future<void> Reading::handOff(SleepingThread& thread) const {
  // The thread only frees them: what is measured is the caller's part.
  return thread.post([session = session_,
                      content = content_,
                      settings = settings_,
                      upSell = upSell_,
                      counts = counts_,
                      focus = focus_,
                      startTime = startTime_] {});
}

ReadEvent::Model Reading::model() const {
  const std::int64_t start = millisecondsSince1970(startTime_);
  return {.readingSessionData = session_.nativeValue(),
          .contentData = content_.nativeValue(),
          .readingSettingsData = settings_.nativeValue(),
          .upSellData = upSell_->nativeValue(),
          .contentSettingsData = convertFields<ContentSettingsData>(*counts_),
          .orientationData = std::nullopt,
          .doNotDisturbData = convertFields<DoNotDisturbData>(focus_),
          .seriesData = std::nullopt,
          .eventData = {makeUUID(), makeUUID(), start + 1'500'000},
          .timedData = {start, 1'500'000}};
}

std::string encodeThroughATree(const ReadEvent::Model& event) {
  return tree(event).dump();
}

}  // namespace lumetric::bench
