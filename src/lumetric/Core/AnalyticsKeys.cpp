#include "lumetric/Core/AnalyticsKeys.h"

#include "lumetric/BuildSettings.h"

const char* const LMSessionDataKeyNimbixLoggedIn = "LMSessionDataKeyNimbixLoggedIn";
const char* const LMSessionDataKeyVendoraLoggedIn = "LMSessionDataKeyVendoraLoggedIn";
const char* const LMSessionDataKeyNimbixDriveOptIn = "LMSessionDataKeyNimbixDriveOptIn";
const char* const LMSessionDataKeyHasWidgets = "LMSessionDataKeyHasWidgets";
const char* const LMSessionDataKeyLaunchType = "LMSessionDataKeyLaunchType";
const char* const LMSessionDataKeyJSVersion = "LMSessionDataKeyJSVersion";
const char* const LMSessionDataKeyStoreFrontID = "LMSessionDataKeyStoreFrontID";

const char* const kLMJitterTimestampEnabled = "kLMJitterTimestampEnabled";
const char* const kLMJitterTimestampLowerBound = "kLMJitterTimestampLowerBound";
const char* const kLMJitterTimestampUpperBound = "kLMJitterTimestampUpperBound";

const char* const kLMEnvironment = "LMEnvironment";
const char* const kLMCustomAppBuild = "LMCustomAppBuild";
const char* const kLMPrefReadingGoalsEnabled = "RDReadingGoalsUserDefaultsKey";
const char* const LMTallykitUseDebugProcessor = "LMTallykitUseDebugProcessor";

const char* const LMPrivacyAcknowledgementChanged = "LMPrivacyAcknowledgementChanged";

const char* const kLMDevServerStringURL = lumetric::settings::devServer;
const char* const kLMQAServerStringURL = lumetric::settings::qaServer;
const char* const kLMTestServerStringURL = lumetric::settings::testServer;
const char* const kLMStagingServerStringURL = lumetric::settings::stagingServer;
const char* const kLMProdServerStringURL = lumetric::settings::prodServer;
