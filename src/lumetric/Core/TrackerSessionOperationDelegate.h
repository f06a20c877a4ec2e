#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Services/Leaftools/LTAssertion.h"

namespace lumetric {

/// The two pseudonyms of one content as a record carries them: empty if there are none.
struct ContentPseudonyms {
  std::string contentPrivateID;
  std::string contentUserID;
};

/// Gives the pseudonyms of the moment at which it was made, whenever and wherever it is called.
using PendingPseudonyms = std::function<ContentPseudonyms()>;

/// `LMTrackerSessionOperationDelegate`: what a tracker asks about the session, on its caller's
/// thread. Normally this is the analytics controller.
class TrackerSessionOperationDelegate : public virtual Object {
 public:
  /// Absent outside a session.
  [[nodiscard]] virtual std::optional<Date> sessionStartTime() const = 0;

  /// The two pseudonyms of a content identifier; absent until the private data has been fetched.
  [[nodiscard]] virtual std::optional<std::string> contentPrivateID(
      const std::string& contentID) const = 0;
  [[nodiscard]] virtual std::optional<std::string> contentUserID(
      const std::string& contentID) const = 0;

  /// Both pseudonyms as of now, for an event that is made later. As it stands it asks for them at
  /// once; the controller keeps its seeds instead, and so spares the caller the deriving.
  [[nodiscard]] virtual PendingPseudonyms pseudonymsAsOfNow(const std::string& contentID) const {
    ContentPseudonyms answer{contentPrivateID(contentID).value_or(""),
                             contentUserID(contentID).value_or("")};
    return [answer = std::move(answer)] { return answer; };
  }

  /// Runs `block`, on another thread, once the private data is available.
  virtual void performAfterPrivateDataFetched(std::function<void()> block) = 0;

  /// Starts a session if none is running, and keeps it open until the assertion is released.
  [[nodiscard]] virtual std::shared_ptr<leaftools::LTAssertion> newSessionAssertion() = 0;

  /// Keeps a running session open until the assertion is released, but never starts one.
  [[nodiscard]] virtual std::shared_ptr<leaftools::LTAssertion> newSessionExtendingAssertion() = 0;
};

}  // namespace lumetric
