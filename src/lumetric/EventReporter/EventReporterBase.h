#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumetric/Bridge/BridgedSeriesType.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/EventReporter/DataProviders.h"
#include "lumetric/Platform/Base/Guarded.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// What the emit operations of `EventReporter` stand on: the host's data providers, the builders
/// of content records, and the fallback tracker.
class EventReporterBase : public virtual Object,
                          public std::enable_shared_from_this<EventReporterBase> {
 public:
  /// Keeps the provider for the reporter's life. Providers are asked in the order of their adding.
  virtual void add(std::shared_ptr<EventReporterDataProviding> dataProvider);

  /// The one source of series types for all reporters; null until the host sets it.
  [[nodiscard]] static std::shared_ptr<LibraryAnalyticsDataProviding>
  libraryAnalyticsDataProvider();
  static void setLibraryAnalyticsDataProvider(
      std::shared_ptr<LibraryAnalyticsDataProviding> provider);

  /// The library data provider's answer; absent also for `unknown`, and without a provider.
  [[nodiscard]] virtual std::optional<SeriesType> seriesType(const std::string& contentID) const;
  [[nodiscard]] virtual BridgedSeriesType bridgedSeriesType(const std::string& contentID) const;

 protected:
  /// What a caller can say about a piece of content.
  struct ContentFields {
    std::string contentID;
    ContentType contentType = ContentType::unknown;
    std::optional<ContentAcquisitionType> contentAcquisitionType{};
    std::optional<std::int32_t> supplementalContentCount{};
    std::optional<SeriesType> seriesType{};
    std::optional<ProductionType> productionType{};
  };

  /// Completes `fields` with the length that a data provider gives, and with the pseudonyms of the
  /// tracker's delegate, which are empty if it gives none.
  [[nodiscard]] ContentData makeContentData(const LMTracker& tracker, const ContentFields& fields);

  /// The same for an asset; absent if it has no identifier.
  [[nodiscard]] std::optional<ContentData> makeContentDataFromAsset(
      const LMTracker& tracker, const LMAssetPropertyProvider& asset);

  /// A content record that a recipe makes, by calling this.
  using PendingContentData = std::function<ContentData()>;

  /// Where a pending record gets its series type.
  enum class SeriesTypeSource { fields, library };

  /// `makeContentData`, put off so that the caller does not wait for the host's answers; the
  /// pseudonyms are still those of this moment. The result keeps the reporter alive. A reporter
  /// that no `shared_ptr` owns cannot be kept, and asks now.
  [[nodiscard]] PendingContentData makeContentDataLater(
      const LMTracker& tracker,
      ContentFields fields,
      SeriesTypeSource source = SeriesTypeSource::fields);

  /// The tracker of the screen that the user sees; null if there is none.
  [[nodiscard]] static std::shared_ptr<LMTracker> fallbackTracker();

  /// `tracker` itself, unless it is null. With neither, the event is refused, and that is logged.
  [[nodiscard]] static std::shared_ptr<LMTracker> orFallback(
      const std::shared_ptr<LMTracker>& tracker);

 private:
  virtual EventReporter& reporter() = 0;
  ContentData completed(const ContentFields& fields, ContentPseudonyms pseudonyms);
  std::optional<std::int32_t> contentLength(const std::string& contentID);

  Guarded<std::vector<std::shared_ptr<EventReporterDataProviding>>> dataProviders_;
};

}  // namespace lumetric
