#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <optional>
#include <string>

#include "lumetric/Platform/Base/Number.h"
#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Records/SeriesType.h"

// What the reporter asks the host about its content. It may ask on any thread.
namespace lumetric {

class EventReporter;

/// `LMEventReporterDataProviding`: a source of page counts.
class EventReporterDataProviding : public virtual Object {
 public:
  /// Asked for content of every type. Absent leaves the question to the next provider.
  virtual std::optional<Number> pageCountForPDFContentID(EventReporter& eventReporter,
                                                         const std::string& contentID) = 0;
};

/// The source of series types.
class LibraryAnalyticsDataProviding {
 public:
  virtual ~LibraryAnalyticsDataProviding() = default;
  virtual std::optional<SeriesType> seriesType(const std::string& contentID) = 0;
};

/// One of the host's books or audiobooks.
class LMAssetPropertyProvider : public virtual Object {
 public:
  /// Every asset should have one. Nothing is reported for an asset that has none.
  [[nodiscard]] virtual std::optional<std::string> assetID() const = 0;

  /// 1 book, 2 TXT, 3 PDF, 4 FLA, 6 audiobook; any other code is unknown.
  [[nodiscard]] virtual std::int64_t assetType() const = 0;

  [[nodiscard]] virtual bool isOwned() const = 0;
  [[nodiscard]] virtual bool isStoreAsset() const = 0;
};

}  // namespace lumetric
