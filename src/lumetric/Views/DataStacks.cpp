#include "lumetric/Views/DataStacks.h"

namespace lumetric {

DataStacks::DataStacks(
    std::initializer_list<std::pair<DataStackID, std::vector<StackRecord>>> stacks) {
  for (const auto& [id, records] : stacks) {
    for (const StackRecord& record : records) {
      append(id, record);
    }
  }
}

void DataStacks::append(DataStackID id, StackRecord record) {
  entries_.push_back({std::move(id), std::move(record)});
}

std::vector<StackRecord> DataStacks::operator[](const DataStackID& id) const {
  std::vector<StackRecord> records;
  for (const Entry& entry : entries_) {
    if (entry.id == id) {
      records.push_back(entry.record);
    }
  }
  return records;
}

std::vector<tallykit::AnyRecord> DataStacks::measured(const SizeProviding* sizeProvider) const {
  std::vector<tallykit::AnyRecord> records;
  records.reserve(entries_.size());
  for (const auto& [id, each] : entries_) {
    records.push_back(sizeProvider ? each.updating(id.key, *sizeProvider) : each.record());
  }
  return records;
}

}  // namespace lumetric
