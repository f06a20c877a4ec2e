#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Coding/Decoder.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"
#include "lumetric/Platform/Tallykit/Timestamps.h"

namespace lumetric {

/// The record's JSON as a dictionary; throws a `CodingError` if it has none. No record has a field
/// that is a date, so the timestamp argument changes nothing.
template <tallykit::DataEventType Record>
[[nodiscard]] Dictionary toDict(const Record& record, tallykit::TimestampGranularity /*unused*/) {
  const Value tree = coding::parseJSON(encodeJSON(record));
  return *tree.as<Dictionary>();
}

template <tallykit::DataEventType Record>
[[nodiscard]] Dictionary toDict(const Record& record,
                                const tallykit::TimestampConfiguration& configuration) {
  return toDict(record, configuration.granularity);
}

}  // namespace lumetric
