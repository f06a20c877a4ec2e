/*
 * Writes the JSON of uploads in two steps: one entry for each event, then a body that wraps stored
 * entries with their client and session. Entries are inserted as finished text, without being
 * parsed again.
 */
#include "lumetric/Platform/Tallykit/Upload/Internal/BatchFormat.h"

namespace lumetric::tallykit {

std::string batchEntry(const ProcessEvent& event) {
  coding::JSONWriter writer;
  writer.beginObject();
  writer.declaredKey("name");
  writer.string(event.name);
  writer.declaredKey("data");
  writer.verbatim(event.json);
  // The key is left out when there is no text, since a key without a value would make the JSON
  // invalid.
  if (!event.sessionData.empty()) {
    writer.declaredKey("sessionData");
    writer.verbatim(event.sessionData);
  }
  writer.endObject();
  // A copy is no larger than its text, which is what the queue counts.
  return std::string(writer.text());
}

std::string_view batchBody(const BatchHeader& header,
                           std::string_view endpointName,
                           std::span<const StoredEvent> events,
                           coding::JSONWriter& writer) {
  // The writer may still hold an earlier batch. The returned view is of its text, so the body must
  // be used before the writer is cleared again or destroyed.
  writer.clear();
  writer.beginObject();
  writer.declaredKey("client");
  writer.beginObject();
  writer.declaredKey("bundleID");
  writer.string(header.bundleID);
  writer.declaredKey("endpoint");
  writer.string(endpointName);
  writer.endObject();

  writer.declaredKey("sessionID");
  writer.string(header.sessionID);
  writer.declaredKey("sessionData");
  writer.verbatim(header.sessionData);

  writer.declaredKey("events");
  writer.beginArray();
  for (const StoredEvent& event : events) {
    writer.verbatim(event.entry);
  }
  writer.endArray();
  writer.endObject();
  return writer.text();
}

}  // namespace lumetric::tallykit
