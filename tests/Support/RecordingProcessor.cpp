#include "Support/RecordingProcessor.h"

#include <gtest/gtest.h>

#include "Support/Patience.h"
#include "lumetric/Platform/Tallykit/AccessQueue.h"

namespace lumetric::test {

JSON SentEvent::records() const {
  JSON records = data;
  records.erase("eventData");
  return records;
}

void RecordingProcessor::process(const tallykit::ProcessEvent& event) {
  events_.withLock([&](auto& events) { events.push_back({event, JSON::parse(event.json)}); });
  calls_.withLock([&](auto& calls) { calls.push_back(event.name); });
}

void RecordingProcessor::didStartSession(const tallykit::Session& session) {
  note("start ", session);
}

void RecordingProcessor::didUpdateSession(const tallykit::Session& session) {
  note("update ", session);
}

void RecordingProcessor::didEndSession(const tallykit::Session& session, Date /*endDate*/) {
  note("end ", session);
}

std::vector<SentEvent> RecordingProcessor::takeEvents() {
  settle();
  return events_.withLock([](auto& events) { return std::exchange(events, {}); });
}

std::vector<std::string> RecordingProcessor::calls() {
  settle();
  return calls_.get();
}

JSON RecordingProcessor::context() {
  settle();
  return JSON::parse(session_.get().sessionData);
}

void RecordingProcessor::note(const char* call, const tallykit::Session& session) {
  session_.set(session);
  calls_.withLock([&](auto& calls) { calls.push_back(call + session.identifier); });
}

void settle() {
  ASSERT_TRUE(tallykit::AccessQueue::background().drain(patience));
}

}  // namespace lumetric::test
