#pragma once

#include <string>
#include <vector>

#include "lumetric/Platform/Tallykit/SessionData.h"

namespace lumetric::tallykit {

/// The keyed records of one session, already encoded, in the order of their first push.
class SessionContext {
 public:
  /// Replaces what the key held. A record that cannot be encoded, or is too large, is logged and
  /// left out.
  void set(const SessionPush& push);

  /// The JSON object of the records that stay for the whole session.
  [[nodiscard]] std::string standing() const;

  /// Removes the `onlyOnce` records and returns their JSON object; empty if there are none.
  std::string takeOnlyOnce();

 private:
  struct Entry {
    std::string key;
    std::string json;
    bool onlyOnce;
  };

  [[nodiscard]] std::string object(bool onlyOnce) const;

  std::vector<Entry> entries_;
};

}  // namespace lumetric::tallykit
