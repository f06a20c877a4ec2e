/*
 * Holds a session's records as finished JSON, one entry for each key, and joins them into objects
 * on request. Encoding happens at the push, so a bad record is dropped there and cannot spoil an
 * event later.
 */
#include "lumetric/Platform/Tallykit/Internal/SessionContext.h"

#include <algorithm>

#include "lumetric/Platform/Tallykit/Internal/EventBuilder.h"
#include "lumetric/Platform/Tallykit/Internal/TallykitLog.h"
#include "lumetric/Platform/Tallykit/RecordStack.h"

namespace lumetric::tallykit {

void SessionContext::set(const SessionPush& push) {
  const std::string& key = push.sessionData.key;
  logPush(key, push.traits, push.location);

  coding::JSONWriter writer(largestEventBytes);
  try {
    push.sessionData.data.encode(writer);
  } catch (const CodingError& error) {
    tallykitLog.error("Left %s out of the session: %s", Public{key}, Public{error.what()});
    // Nothing has been changed yet, so the key keeps the record it held before.
    return;
  }

  Entry entry{key, std::string(writer.text()), push.traits.onlyOnce};
  const auto held = std::find_if(
      entries_.begin(), entries_.end(), [&](const Entry& each) { return each.key == key; });
  if (held == entries_.end()) {
    entries_.push_back(std::move(entry));
  } else {
    *held = std::move(entry);
  }
}

std::string SessionContext::standing() const {
  return object(false);
}

std::string SessionContext::takeOnlyOnce() {
  const auto isOnlyOnce = [](const Entry& entry) { return entry.onlyOnce; };
  // Checked first because object would return {} for no records, not an empty string.
  if (std::none_of(entries_.begin(), entries_.end(), isOnlyOnce)) {
    return {};
  }
  std::string taken = object(true);
  std::erase_if(entries_, isOnlyOnce);
  return taken;
}

std::string SessionContext::object(bool onlyOnce) const {
  coding::JSONWriter writer;
  writer.beginObject();
  for (const Entry& entry : entries_) {
    if (entry.onlyOnce == onlyOnce) {
      writer.key(entry.key);
      // The text is JSON already: a with 1 and b with {"x":2} become {"a":1,"b":{"x":2}}.
      writer.verbatim(entry.json);
    }
  }
  writer.endObject();
  return std::string(writer.text());
}

}  // namespace lumetric::tallykit
