#pragma once

#include "lumetric/Platform/Base/Config.h"

// This header can be included from C.
#ifdef __cplusplus
extern "C" {
#endif

// What the controller asks its delegate for each session's context. An answer of another kind
// counts as none.

extern const char* const LMSessionDataKeyNimbixLoggedIn;    ///< A Boolean.
extern const char* const LMSessionDataKeyVendoraLoggedIn;   ///< A Boolean.
extern const char* const LMSessionDataKeyNimbixDriveOptIn;  ///< A Boolean.
extern const char* const LMSessionDataKeyHasWidgets;        ///< A Boolean.
extern const char* const LMSessionDataKeyLaunchType;        ///< A code of `BridgedLaunchType`.
extern const char* const LMSessionDataKeyJSVersion;         ///< A string.
extern const char* const LMSessionDataKeyStoreFrontID;      ///< A string.

// What the controller asks its configuration provider when it starts. With jitter, all the times of
// a session are shifted by one random offset from between the bounds.

extern const char* const kLMJitterTimestampEnabled;     ///< A Boolean; false by default.
extern const char* const kLMJitterTimestampLowerBound;  ///< Seconds; -600 by default.
extern const char* const kLMJitterTimestampUpperBound;  ///< Seconds; 600 by default.

// Keys of user defaults.

/// In the application group's: "dev", "qa", "test", "staging" or "prod" sends uploads to that
/// deployment. With anything else, the configuration bag supplies the address.
extern const char* const kLMEnvironment;

/// In the application group's: a label that marks the sessions of a custom build.
extern const char* const kLMCustomAppBuild;

/// In those of `LTAppGroup`: whether reading goals are switched on.
extern const char* const kLMPrefReadingGoalsEnabled;

/// In the standard ones: whether events are also written to the debug file. It is read once.
extern const char* const LMTallykitUseDebugProcessor;

/// The notification that a host posts when the user has acknowledged its privacy notice.
extern const char* const LMPrivacyAcknowledgementChanged;

// The upload addresses of the deployments. Their hosts are build settings.

extern const char* const kLMDevServerStringURL;
extern const char* const kLMQAServerStringURL;
extern const char* const kLMTestServerStringURL;
extern const char* const kLMStagingServerStringURL;
extern const char* const kLMProdServerStringURL;

#ifdef __cplusplus
}
#endif
