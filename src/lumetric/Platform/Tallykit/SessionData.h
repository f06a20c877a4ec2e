#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string>
#include <vector>

#include "lumetric/Platform/Base/SourceLocation.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"

namespace lumetric::tallykit {

/// One record of a session's context, under its key.
struct SessionData {
  std::string key;
  AnyRecord data;
};

/// A push of session data. It replaces what the session holds under that key. With `onlyOnce`, the
/// record goes with the session's next event instead of standing in the context; if the session has
/// no further event, it is not sent.
struct SessionPush {
  SessionPush(SessionData pushed,
              DataEventTraits pushTraits = {},
              SourceLocation from = SourceLocation::current())
      : sessionData(std::move(pushed)), traits(pushTraits), location(from) {}

  SessionData sessionData;
  DataEventTraits traits;
  SourceLocation location;
};

/// What the owner of a session can add to its start.
struct SessionOpening {
  /// These are there before the session's first event, whoever submits that.
  std::vector<SessionPush> pushes{};

  /// For an owner that builds the context in the background, and may be behind when the session
  /// ends. The session then takes no more events, but the processors get its timed events and hear
  /// of its end only at `SessionManager::conclude`. Until then its context can still arrive.
  bool awaitsConclusion = false;
};

}  // namespace lumetric::tallykit
