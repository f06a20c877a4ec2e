#include "lumetric/Core/DebugEventProcessor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <utility>

#include "lumetric/Core/Logger.h"
#include "lumetric/Core/SessionActor.h"
#include "lumetric/Platform/Base/Internal/Directories.h"
#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Coding/Decoder.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace lumetric {
namespace {

std::filesystem::path makeStoragePath() {
  const auto directory = directories::prepare(directories::Kind::cache);
  return directory ? *directory / "TallykitDebug.json" : std::filesystem::path();
}

/// Throws a `CodingError` unless `json` is an object.
Value parseObject(const std::string& json) {
  const Value tree = coding::parseJSON(json);
  return coding::Decoder(tree).members();
}

Value payloadOf(const tallykit::ProcessEvent& event) {
  try {
    return parseObject(event.json);
  } catch (const CodingError&) {
    return Dictionary();
  }
}

std::optional<std::string> sessionIDIn(const Value& payload) {
  try {
    return coding::Decoder(payload).member("eventData").member("sessionID").string();
  } catch (const CodingError&) {
    return std::nullopt;
  }
}

std::error_code append(files::Descriptor& file, std::string_view record) {
  // The records hold the user's identifier, and this may be a file that could not be removed.
  const off_t end =
      fchmod(file.get(), S_IRUSR | S_IWUSR) == 0 ? lseek(file.get(), 0, SEEK_END) : -1;
  if (end < 0) {
    return files::lastError();
  }
  if (const std::error_code error = file.write(record)) {
    // Half a record would keep a reader from finding where the later ones begin.
    return ftruncate(file.get(), end) == 0 ? error : files::lastError();
  }
  return file.close();
}

}  // namespace

class DebugEventProcessor::Recorder {
 public:
  void storeSessionData(const tallykit::Session& session) {
    sessionDataPerSessionID_.insert_or_assign(session.identifier, session.sessionData);
  }

  void appendEventRecord(const tallykit::ProcessEvent& event) const {
    if (event.name.empty()) {
      return;
    }
    try {
      const Value payload = payloadOf(event);
      write(encodeJSON<Value>(Dictionary{{"name", event.name},
                                         {"type", "event"},
                                         {"sessionData", sessionDataFor(payload)},
                                         {"data", payload}}));
    } catch (const CodingError& error) {
      Logger::debugEventProcessor().error("error serializing json data: %s", error.what());
    }
  }

  const std::filesystem::path storagePath = makeStoragePath();

 private:
  [[nodiscard]] Value sessionDataFor(const Value& payload) const {
    const std::optional<std::string> sessionID = sessionIDIn(payload);
    if (!sessionID || !sessionDataPerSessionID_.contains(*sessionID)) {
      return Dictionary();
    }
    return parseObject(sessionDataPerSessionID_.at(*sessionID));
  }

  void write(std::string_view record) const {
    files::Descriptor file = files::open(storagePath, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (const std::error_code error = file ? append(file, record) : std::error_code()) {
      Logger::debugEventProcessor().error("error while writing to disk: %s", error);
    }
  }

  // Only on the SessionActor. An ended session stays, for events that come late.
  std::map<std::string, std::string> sessionDataPerSessionID_;
};

DebugEventProcessor::DebugEventProcessor() : recorder_(std::make_shared<Recorder>()) {
  Logger::debugEventProcessor().info("file path: %s", storagePath());
  unlink(storagePath().c_str());
}

const std::filesystem::path& DebugEventProcessor::storagePath() const {
  return recorder_->storagePath;
}

void DebugEventProcessor::process(const tallykit::ProcessEvent& event) {
  SessionActor::shared().async(
      [recorder = recorder_, event] { recorder->appendEventRecord(event); });
}

void DebugEventProcessor::didStartSession(const tallykit::Session& session) {
  didUpdateSession(session);
}

void DebugEventProcessor::didUpdateSession(const tallykit::Session& session) {
  SessionActor::shared().async(
      [recorder = recorder_, session] { recorder->storeSessionData(session); });
}

void DebugEventProcessor::didEndSession(const tallykit::Session& session, Date /*endDate*/) {
  didUpdateSession(session);
}

}  // namespace lumetric
