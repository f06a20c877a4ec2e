#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <string_view>
#include <vector>

#include "lumetric/Platform/Base/SourceLocation.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"

namespace lumetric::tallykit {

/// Becomes true, on the access queue, when an event takes the `onlyOnce` push that it goes with.
using TakenFlag = std::shared_ptr<bool>;

/// The records pushed on one tracker or in one transaction.
class RecordStack {
 public:
  struct Entry {
    AnyRecord record;
    bool onlyOnce;
    TakenFlag isTaken;  ///< May be null.
  };

  /// The record is left out if `isTaken` is true already.
  void push(AnyRecord record,
            DataEventTraits traits,
            SourceLocation location,
            TakenFlag isTaken = {});
  void pop(std::string_view recordType);

  /// Removes an entry that `latest` has given, for an event. Those before it stay valid.
  void take(const Entry& entry);

  /// The latest push of the type, valid until the next change; null if there is none.
  [[nodiscard]] const Entry* latest(std::string_view recordType) const;

 private:
  void remove(const Entry& entry);

  std::vector<Entry> entries_;
};

/// Traces a push at debug level. This is what a push's file and line are for.
void logPush(std::string_view name, DataEventTraits traits, SourceLocation location);

}  // namespace lumetric::tallykit
