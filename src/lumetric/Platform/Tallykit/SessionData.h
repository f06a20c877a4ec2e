#pragma once

#include <string>

#include "lumetric/Platform/Base/SourceLocation.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"

namespace lumetric::tallykit {

/// One record of a session's context, under its key.
struct SessionData {
  std::string key;
  AnyRecord data;
};

/// A push of session data. It replaces what the session holds under that key. With `onlyOnce`, the
/// record goes with the session's next event instead of standing in the context; if it is
/// also `unique` and the session has no further event, it waits for the next session.
struct SessionPush {
  SessionPush(SessionData pushed,
              DataEventTraits pushTraits = {},
              SourceLocation from = SourceLocation::current())
      : sessionData(std::move(pushed)), traits(pushTraits), location(from) {}

  SessionData sessionData;
  DataEventTraits traits;
  SourceLocation location;
};

}  // namespace lumetric::tallykit
