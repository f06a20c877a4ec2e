#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "lumetric/Views/StackRecord.h"

namespace lumetric {

/// The name of a data stack. It is also what a size provider is asked about the stack's records.
struct DataStackID {
  DataStackID(const char* name) : key(name) {}
  DataStackID(std::string name) : key(std::move(name)) {}

  /// The stack for records that belong to no particular cell or section.
  static constexpr const char* additionalEventData = "additionalEventData";

  bool operator==(const DataStackID&) const = default;

  std::string key;
};

/// Named lists of records, which say where a view sits: its page, its section, its position.
///
/// The records of all stacks are kept in the one order of their adding. So an inner view's record
/// is pushed after an outer view's, and beats one of the same type, whichever stacks they are in.
class DataStacks {
 public:
  struct Entry {
    DataStackID id;
    StackRecord record;
  };

  DataStacks() = default;

  ///     DataStacks{{"page", {pageData}}, {"shelf", {sectionData, seriesData}}}
  DataStacks(std::initializer_list<std::pair<DataStackID, std::vector<StackRecord>>> stacks);

  void append(DataStackID id, StackRecord record);

  /// Lets `change` alter the stack's first `Record`, if it has one.
  template <tallykit::DataEventType Record>
  void transformFirst(const DataStackID& id, const std::function<void(Record&)>& change) {
    const auto first = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
      return entry.id == id && entry.record.as<Record>() != nullptr;
    });
    if (first != entries_.end()) {
      Record record = *first->record.template as<Record>();
      change(record);
      first->record = std::move(record);
    }
  }

  /// The records of one stack, outermost first; none if there is no such stack.
  [[nodiscard]] std::vector<StackRecord> operator[](const DataStackID& id) const;

  /// The records of all stacks. With a `sizeProvider`, one that needs a size gets what the provider
  /// now says for its stack's name.
  [[nodiscard]] std::vector<tallykit::AnyRecord> measured(const SizeProviding* sizeProvider) const;

  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace lumetric

template <>
struct std::hash<lumetric::DataStackID> {
  std::size_t operator()(const lumetric::DataStackID& id) const noexcept {
    return std::hash<std::string>()(id.key);
  }
};
