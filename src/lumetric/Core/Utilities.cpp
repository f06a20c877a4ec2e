#include "lumetric/Core/Utilities.h"

#include <array>
#include <utility>

#include "lumetric/Core/Logger.h"
#include "lumetric/Core/NetworkReachability.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Services/Network/Telephony.h"
#include "lumetric/Platform/UI/Application.h"

namespace lumetric {
namespace {

using Technology = CellularRadioAccessTechnology;

template <class Code>
using Named = std::pair<std::string_view, Code>;

constexpr auto themes = std::to_array<Named<BridgedBackgroundColor>>({
    {"FLThemePageWhite", BridgedBackgroundColor::white},
    {"FLThemePage", BridgedBackgroundColor::white},
    {"FLThemePageSepia", BridgedBackgroundColor::sepia},
    {"FLThemePageGray", BridgedBackgroundColor::grey},
    {"FLThemePageNight", BridgedBackgroundColor::black},
});

constexpr auto technologies = std::to_array<Named<Technology>>({
    {"GPRS", Technology::gprs},
    {"EDGE", Technology::edge},
    {"WCDMA", Technology::wcdma},
    {"HSDPA", Technology::hsdpa},
    {"HSUPA", Technology::hsupa},
    {"CDMA1x", Technology::cdma1x},
    {"CDMAEVDORev0", Technology::cdmaevdorev0},
    {"CDMAEVDORevA", Technology::cdmaevdorevA},
    {"CDMAEVDORevB", Technology::cdmaevdorevB},
    {"eHRPD", Technology::ehrpd},
    {"LTE", Technology::lte},
    {"NRNSA", Technology::nrnsa},
    {"NR", Technology::nr},
});

template <class Code, std::size_t Size>
Code lookUp(const std::array<Named<Code>, Size>& table, std::string_view wanted) {
  for (const auto& [name, code] : table) {
    if (name == wanted) {
      return code;
    }
  }
  return Code::unknown;
}

Technology askTheModem() {
  const Telephony::Answer answer = shielded("the telephony service", [] {
    const auto telephony = services::get<Telephony>();
    const Telephony::Answer descriptor = telephony->currentDataServiceDescriptor();
    return descriptor.value ? telephony->currentRadioAccessTechnology(*descriptor.value)
                            : descriptor;
  });
  if (!answer.value) {
    Logger::utilities().error("Could not get current data service descriptor: %s", answer.error);
    return Technology::unknown;
  }
  return lookUp(technologies, *answer.value);
}

}  // namespace

BridgedBackgroundColor Utilities::backgroundColor(std::string_view themeIdentifier) {
  return lookUp(themes, themeIdentifier);
}

CellularRadioAccessTechnology Utilities::cellularRadioAccessTechnology() {
  const NetworkReachabilityStatus status = NetworkReachability().status();
  if (status == NetworkReachabilityStatus::notReachable) {
    return Technology::notReachable;
  }
  return status == NetworkReachabilityStatus::reachableViaWiFi ? Technology::wifi : askTheModem();
}

BridgedContentType Utilities::contentType(std::int64_t assetType) {
  return bridgedValue<BridgedContentType>(contentTypeFromAssetCode(assetType));
}

ContentType Utilities::contentType(const leafcore::LibraryContentInfo& item) {
  if (dynamic_cast<const leafcore::LibraryAudiobookInfo*>(&item)) {
    return ContentType::audiobook;
  }
  if (const auto* book = dynamic_cast<const leafcore::LibraryBookInfo*>(&item)) {
    return book->type() == leafcore::BookType::epub ? ContentType::book : ContentType::FLA;
  }
  return dynamic_cast<const leafcore::LibraryPDFInfo*>(&item) ? ContentType::PDF
                                                              : ContentType::unknown;
}

BridgedDeviceOrientation Utilities::deviceOrientationFromCurrentOrientation() {
  const ui::Orientation orientation = shielded(
      "the application", [] { return services::get<ui::Application>()->deviceOrientation(); });
  const bool isLandscape = orientation == ui::Orientation::landscapeLeft ||
                           orientation == ui::Orientation::landscapeRight;
  return isLandscape ? BridgedDeviceOrientation::landscape : BridgedDeviceOrientation::portrait;
}

std::string Utilities::stringFromUpSellLocation(BridgedUpSellLocation location) {
  return std::string(rawValue(nativeValue(location)));
}

std::string Utilities::stringFromUpSellVariant(BridgedUpSellVariant variant) {
  return std::string(rawValue(nativeValue(variant)));
}

}  // namespace lumetric
