#include "Support/UploadHost.h"

#include <stdexcept>

#include "Support/Patience.h"
#include "lumetric/Platform/Base/Clock.h"
#include "lumetric/Platform/Tallykit/Upload/UploadBatchEventProcessor.h"

namespace lumetric::test {

using namespace tallykit;

namespace uploads {

struct NoteData {
  std::string text;
};

struct CountData {
  std::int64_t number;
  std::string text;
};

struct CountEvent {
  LUMETRIC_EVENT(required(CountData, countData), required(EventData, eventData));
};

void await(const std::future<void>& future) {
  if (!becomesReady(future)) {
    throw std::runtime_error("A completion was never called");
  }
}

}  // namespace uploads

UploadHost::UploadHost(std::string url,
                       const UploadBatchEventConfig& config,
                       FlushProcessor triggers,
                       std::string bundleID)
    : endpoint(std::make_shared<FakeEndpoint>(std::move(url))),
      app(AccessQueue::background(), consent, CrashDetector::shared()),
      flushManager(app, Client({bundleID}), endpoint, ContentType::json, config, {}),
      sessions(app.createSessionManager({.options = {.gracefulNoSessionEventSubmission = true},
                                         .flushProcessor = std::move(triggers)})) {
  app.startAppSession();
  sessions.processorManager().add(std::make_shared<UploadBatchEventProcessor>(
      Client({std::move(bundleID)}), endpoint, ContentType::json, config));
}

void UploadHost::startSession(std::string identifier) const {
  sessions.start(SessionKind::userEvents, std::move(identifier), currentTime(), {});
}

void UploadHost::setContext(std::string text, DataEventTraits traits) const {
  const char* key = traits.onlyOnce ? "onceData" : "noteData";
  sessions.push({SessionPush({key, uploads::NoteData{std::move(text)}}, traits)});
}

void UploadHost::submit(int count, const std::string& text) {
  for (; count > 0; --count) {
    sessions.tracker().transaction(
        [data = uploads::CountData{next++, text}](AccessTracker& access) {
          access.push(data);
          access.submit<uploads::CountEvent>();
        });
  }
}

void UploadHost::endSession() const {
  uploads::await(futureOf([this](Completion done) {
    sessions.end(currentTime(), [done = std::move(done)]() mutable { done(); });
  }));
}

void UploadHost::flush() const {
  uploads::await(futureOf([this](Completion done) { flushManager.flush(std::move(done)); }));
}

}  // namespace lumetric::test
