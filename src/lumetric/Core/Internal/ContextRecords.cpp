#include "lumetric/Core/Internal/ContextRecords.h"

#include <charconv>

#include "lumetric/Bridge/Session/BridgedLaunchType.h"
#include "lumetric/BuildSettings.h"
#include "lumetric/Core/AppManager.h"
#include "lumetric/Core/Utilities.h"
#include "lumetric/Platform/Base/Bundle.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Services/Device/Device.h"
#include "lumetric/Platform/Services/Device/Locale.h"
#include "lumetric/Platform/Services/Device/TimeZone.h"
#include "lumetric/Platform/Services/Device/UserNotificationCenter.h"
#include "lumetric/Platform/Services/Leafcore/Capabilities.h"
#include "lumetric/Platform/Services/Leaftools/LTAppGroup.h"

namespace lumetric::context {
namespace {

constexpr std::string_view culprit = "the controller's delegate";

/// The delegate's answer for `key`, if that is a `Kind`.
template <class Kind>
Kind answer(const Delegate& delegate, const char* key, Kind fallback) {
  const Value value =
      shielded(culprit, [&] { return delegate ? delegate->analyticsSessionData(key) : Value(); });
  return value.as<Kind>() ? *value.as<Kind>() : fallback;
}

bool flag(const Delegate& delegate, const char* key) {
  return answer<Number>(delegate, key, false).boolValue();
}

bool flag(const Delegate& delegate, bool (AnalyticsControllerDelegate::*question)()) {
  return delegate && shielded(culprit, [&] { return ((*delegate).*question)(); });
}

LaunchType launchType(const Delegate& delegate) {
  const auto code = answer<Number>(delegate, LMSessionDataKeyLaunchType, 0);
  return code.kind() == Number::Kind::integer ? nativeValue(BridgedLaunchType{code.integerValue()})
                                              : LaunchType::unknown;
}

FeatureEnabled notificationOptInStatus() {
  switch (notificationAuthorizationStatus()) {
    case NotificationAuthorizationStatus::denied:
      return FeatureEnabled::disabled;
    case NotificationAuthorizationStatus::authorized:
    case NotificationAuthorizationStatus::provisional:
      return FeatureEnabled::enabled;
    default:
      return FeatureEnabled::unknown;
  }
}

FeatureEnabled readingGoal() {
  const UserDefaults defaults = leaftools::LTAppGroup::readery().userDefaults();
  return defaults.boolean(kLMPrefReadingGoalsEnabled) ? FeatureEnabled::enabled
                                                      : FeatureEnabled::disabled;
}

/// 0 unless all of `text` is one decimal integer that fits, with or without a sign.
std::int64_t integerOrZero(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  std::int64_t value = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

}  // namespace

StartMethod startMethod(bool launchedFromShortcutItem, const std::optional<Referral>& referral) {
  if (launchedFromShortcutItem) {
    return StartMethod::forceTouch;
  }
  if (!referral) {
    return StartMethod::homeScreenTap;
  }
  if (referral->app == settings::notificationExtension ||
      (referral->app == settings::bookAssetService && referral->url)) {
    return StartMethod::notification;
  }
  if (referral->app == settings::productPageExtension) {
    return StartMethod::productPageExtension;
  }
  if (referral->app == settings::widgetExtension) {
    return StartMethod::widget;
  }
  return referral->url ? StartMethod::externalLink : StartMethod::unknown;
}

SessionData makeSessionData(const Delegate& delegate, StartMethod startMethod) {
  const bool nimbixLoggedIn = flag(delegate, LMSessionDataKeyNimbixLoggedIn);
  const bool vendoraLoggedIn = flag(delegate, LMSessionDataKeyVendoraLoggedIn);
  const bool driveOptIn = flag(delegate, LMSessionDataKeyNimbixDriveOptIn);
  const bool hasWidgets = flag(delegate, LMSessionDataKeyHasWidgets);
  const bool isMainWindow =
      flag(delegate, &AnalyticsControllerDelegate::analyticsSessionDataIsMainWindow);
  const bool isParallel =
      flag(delegate, &AnalyticsControllerDelegate::analyticsSessionDataIsParallel);
  const Language language = currentLanguage();

  return {.utcOffset = secondsFromUTC(currentTime()),
          .countryCode = language.region.value_or(""),
          .languageCode = language.languageCode.value_or(""),
          .nimbixAccountState = nimbixLoggedIn,
          .vendoraAccountState = vendoraLoggedIn,
          .startMethod = startMethod,
          .productType = mainBundle().identifier.value_or(""),
          .cellularRadioAccessTechnology = Utilities::cellularRadioAccessTechnology(),
          .nimbixDriveStatus = driveOptIn ? NimbixDriveStatus::on : NimbixDriveStatus::off,
          .notificationOptInStatus = notificationOptInStatus(),
          .readingGoal = readingGoal(),
          .onDevicePersonalization = false,
          .launchType = launchType(delegate),
          .isParallel = isParallel,
          .isMainWindow = isMainWindow,
          .isWidgetInstalled = hasWidgets};
}

AppData makeAppData(const Delegate& delegate) {
  const BundleInfo bundle = mainBundle();
  const std::string buildNumber = bundle.version.value_or("");
  return {.appVersion = bundle.shortVersion.value_or(""),
          .appBundleVersion = integerOrZero(buildNumber),
          .jsAppVersion = answer<std::string>(delegate, LMSessionDataKeyJSVersion, ""),
          .appBuildNumber = buildNumber};
}

DeviceData makeDeviceData() {
  const DeviceInfo device = currentDevice();
  return {.deviceModel = device.model,
          .devicePlatform = device.systemName,
          .osInstallVariant =
              leafcore::isInternalBuild() ? OsInstallVariant::internal : OsInstallVariant::external,
          .osVersion = device.systemVersion,
          .osBundleVersion = device.osBundleVersion.value_or("")};
}

std::optional<DebugData> makeDebugData() {
  const auto defaults = UserDefaults::suite(AppManager::shared().applicationGroupIdentifier());
  const std::string build = defaults.string(kLMCustomAppBuild).value_or("");
  return build.empty() ? std::nullopt : std::optional(DebugData{"app_build=" + build});
}

UserData makeUserData(const Delegate& delegate,
                      std::string userID,
                      std::optional<std::vector<std::string>> userExperience) {
  return {.userStorefrontID = answer<std::string>(delegate, LMSessionDataKeyStoreFrontID, ""),
          .userID = std::move(userID),
          .userExperience = std::move(userExperience)};
}

}  // namespace lumetric::context
