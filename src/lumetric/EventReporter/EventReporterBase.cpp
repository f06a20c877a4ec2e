#include "lumetric/EventReporter/EventReporterBase.h"

#include "lumetric/Core/Logger.h"
#include "lumetric/EventReporter/LMAnalyticsTracking.h"
#include "lumetric/Platform/Base/Immortal.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/UI/Application.h"

namespace lumetric {
namespace {

Guarded<std::shared_ptr<LibraryAnalyticsDataProviding>>& libraryProvider() {
  static Immortal<Guarded<std::shared_ptr<LibraryAnalyticsDataProviding>>> provider;
  return *provider;
}

std::optional<SeriesType> knownSeriesType(const std::string& contentID) {
  const auto provider = libraryProvider().get();
  if (!provider) {
    return std::nullopt;
  }
  const auto type =
      shielded("the library data provider", [&] { return provider->seriesType(contentID); });
  return type == SeriesType::unknown ? std::nullopt : type;
}

ContentAcquisitionType acquisitionType(const LMAssetPropertyProvider& asset) {
  if (!asset.isOwned()) {
    return ContentAcquisitionType::unknown;
  }
  return asset.isStoreAsset() ? ContentAcquisitionType::storeBought
                              : ContentAcquisitionType::nonStoreBought;
}

std::shared_ptr<LMTracker> trackerOfVisibleScreen() {
  const auto window = services::get<ui::Application>()->keyWindow();
  if (!window) {
    return nullptr;
  }
  const auto root = std::dynamic_pointer_cast<LMAnalyticsTracking>(window->rootViewController);
  if (!root) {
    return nullptr;
  }
  const auto visible = std::dynamic_pointer_cast<LMAnalyticsTracking>(
      root->lm_deepestVisibleChildViewController(/*includePresented=*/true));
  return visible ? visible->lm_effectiveAnalyticsTracker() : nullptr;
}

}  // namespace

void EventReporterBase::add(std::shared_ptr<EventReporterDataProviding> dataProvider) {
  if (dataProvider) {
    dataProviders_.withLock([&](auto& providers) { providers.push_back(std::move(dataProvider)); });
  }
}

std::shared_ptr<LibraryAnalyticsDataProviding> EventReporterBase::libraryAnalyticsDataProvider() {
  return libraryProvider().get();
}

void EventReporterBase::setLibraryAnalyticsDataProvider(
    std::shared_ptr<LibraryAnalyticsDataProviding> provider) {
  libraryProvider().set(std::move(provider));
}

std::optional<SeriesType> EventReporterBase::seriesType(const std::string& contentID) const {
  return knownSeriesType(contentID);
}

BridgedSeriesType EventReporterBase::bridgedSeriesType(const std::string& contentID) const {
  return bridgedValue<BridgedSeriesType>(knownSeriesType(contentID).value_or(SeriesType::unknown));
}

ContentData EventReporterBase::makeContentData(const LMTracker& tracker,
                                               const ContentFields& fields) {
  return completed(fields, tracker.pseudonymsAsOfNow(fields.contentID)());
}

ContentData EventReporterBase::completed(const ContentFields& fields,
                                         ContentPseudonyms pseudonyms) {
  return {.contentID = fields.contentID,
          .contentType = fields.contentType,
          .contentPrivateID = std::move(pseudonyms.contentPrivateID),
          .contentUserID = std::move(pseudonyms.contentUserID),
          .contentAcquisitionType = fields.contentAcquisitionType,
          .contentSubType = std::nullopt,
          .contentLength = contentLength(fields.contentID),
          .supplementalContentCount = fields.supplementalContentCount,
          .seriesType = fields.seriesType,
          .productionType = fields.productionType,
          .mangaFlag = std::nullopt};
}

std::optional<ContentData> EventReporterBase::makeContentDataFromAsset(
    const LMTracker& tracker, const LMAssetPropertyProvider& asset) {
  return shielded("an asset", [&]() -> std::optional<ContentData> {
    const ContentAcquisitionType acquisition = acquisitionType(asset);
    const std::optional<std::string> assetID = asset.assetID();
    if (!assetID) {
      return std::nullopt;
    }
    return makeContentData(tracker,
                           {.contentID = *assetID,
                            .contentType = contentTypeFromAssetCode(asset.assetType()),
                            .contentAcquisitionType = acquisition,
                            .productionType = ProductionType::unknown});
  });
}

EventReporterBase::PendingContentData EventReporterBase::makeContentDataLater(
    const LMTracker& tracker, ContentFields fields, SeriesTypeSource source) {
  PendingPseudonyms pending = tracker.pseudonymsAsOfNow(fields.contentID);
  auto make = [this, pseudonyms = std::move(pending), fields = std::move(fields), source] {
    ContentFields complete = fields;
    if (source == SeriesTypeSource::library) {
      complete.seriesType =
          shielded("a reporter's subclass", [&] { return seriesType(fields.contentID); });
    }
    return completed(complete, pseudonyms());
  };
  if (auto keptAlive = weak_from_this().lock()) {
    return [keptAlive = std::move(keptAlive), make = std::move(make)] { return make(); };
  }
  return [made = make()] { return made; };
}

std::optional<std::int32_t> EventReporterBase::contentLength(const std::string& contentID) {
  for (const auto& provider : dataProviders_.get()) {
    const std::optional<Number> pageCount = shielded("a data provider", [&] {
      return provider->pageCountForPDFContentID(reporter(), contentID);
    });
    if (pageCount) {
      return pageCount->intValue();
    }
  }
  return std::nullopt;
}

std::shared_ptr<LMTracker> EventReporterBase::fallbackTracker() {
  Logger::eventReporter().fault(
      "Fallback tracker should only be computed on main thread for thread-safety");
  return shielded("a view controller", trackerOfVisibleScreen);
}

std::shared_ptr<LMTracker> EventReporterBase::orFallback(
    const std::shared_ptr<LMTracker>& tracker) {
  auto resolved = tracker ? tracker : fallbackTracker();
  if (!resolved) {
    Logger::eventReporter().error(
        "Unable to submit an event: it was given no tracker, and no visible screen has one. A "
        "controller's application tracker is null until its start()");
  }
  return resolved;
}

}  // namespace lumetric
