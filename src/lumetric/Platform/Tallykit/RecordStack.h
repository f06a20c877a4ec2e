#pragma once

#include <string_view>
#include <vector>

#include "lumetric/Platform/Base/SourceLocation.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"

namespace lumetric::tallykit {

/// The records pushed on one tracker or in one transaction.
class RecordStack {
 public:
  struct Entry {
    AnyRecord record;
    bool onlyOnce;
  };

  void push(AnyRecord record, DataEventTraits traits, SourceLocation location);
  void pop(std::string_view recordType);

  /// Removes an entry that `latest` has given. Those that were pushed before it stay valid.
  void remove(const Entry& entry);

  /// The latest push of the type, valid until the next change; null if there is none.
  [[nodiscard]] const Entry* latest(std::string_view recordType) const;

 private:
  std::vector<Entry> entries_;
};

/// Traces a push at debug level. This is what a push's file and line are for.
void logPush(std::string_view name, DataEventTraits traits, SourceLocation location);

}  // namespace lumetric::tallykit
