#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <string_view>
#include <utility>

#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"
#include "lumetric/Records/SizeProviding.h"

namespace lumetric {

/// A record of any type that, unlike a bare `AnyRecord`, still knows whether it is
/// `SizeNeedingData`. Every record converts to it.
class StackRecord {
 public:
  template <tallykit::DataEventType Record>
  StackRecord(Record record) : record_(std::move(record)) {
    if constexpr (SizeNeedingData<Record>) {
      update_ = [](const StackRecord& self, std::string_view id, const SizeProviding& provider) {
        return tallykit::AnyRecord(self.as<Record>()->updating(id, provider));
      };
    }
  }

  [[nodiscard]] const tallykit::AnyRecord& record() const { return record_; }

  /// The record, if it is a `Record`; otherwise null.
  template <tallykit::DataEventType Record>
  [[nodiscard]] const Record* as() const {
    return record_.as<Record>();
  }

  [[nodiscard]] bool needsSize() const { return update_ != nullptr; }

  /// The record with the provider's size for `identifier`. It is unchanged if it needs no size, or
  /// if the provider throws: the event is still worth having.
  [[nodiscard]] tallykit::AnyRecord updating(std::string_view identifier,
                                             const SizeProviding& provider) const {
    tallykit::AnyRecord updated = record_;
    if (needsSize()) {
      shielded("a size provider", [&] { updated = update_(*this, identifier, provider); });
    }
    return updated;
  }

 private:
  using Update = tallykit::AnyRecord (*)(const StackRecord&,
                                         std::string_view,
                                         const SizeProviding&);

  tallykit::AnyRecord record_;
  Update update_ = nullptr;
};

}  // namespace lumetric
