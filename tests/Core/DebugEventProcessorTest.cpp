#include <gmock/gmock.h>
#include <sys/resource.h>

#include "Support/CapturedLog.h"
#include "Support/Patience.h"
#include "Support/TemporaryHome.h"
#include "lumetric/Core/DebugEventProcessor.h"
#include "lumetric/Core/SessionActor.h"

namespace lumetric::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const std::string inSession = R"({"eventData":{"sessionID":"S1"},"link":"https://a/b"})";

std::string record(const std::string& data, const std::string& sessionData = "{}") {
  return R"({"data":)" + data + R"(,"name":"E","sessionData":)" + sessionData +
         R"(,"type":"event"})";
}

class DebugEventProcessorTest : public testing::Test {
 protected:
  /// The file after one more event.
  std::string process(const std::string& json, const std::string& name = "E") {
    processor.process({.name = name, .json = json, .sessionID = {}, .sessionData = {}});
    EXPECT_TRUE(SessionActor::shared().drain(patience));
    return contentOf(file);
  }

  const TemporaryHome home;
  const ScopedLog log;
  DebugEventProcessor processor;
  const std::filesystem::path file = processor.storagePath();
};

TEST_F(DebugEventProcessorTest, RecordsFollowEachOtherWithTheirSessionsLatestData) {
  process(inSession);
  processor.didStartSession({"S1", R"({"v":1})"});
  process(inSession);
  processor.didUpdateSession({"S1", R"({"v":2})"});
  process(inSession);
  processor.didEndSession({"S1", R"({"v":3})"}, {});
  processor.didStartSession({"S2", R"({"v":4})"});

  EXPECT_EQ(process(inSession),
            record(inSession) + record(inSession, R"({"v":1})") + record(inSession, R"({"v":2})") +
                record(inSession, R"({"v":3})"));
}

TEST_F(DebugEventProcessorTest, EachRunBeginsAPrivateFile) {
  EXPECT_EQ(file.filename(), "TallykitDebug.json");
  writeFile(file, "an earlier run");
  const DebugEventProcessor nextRun;
  EXPECT_FALSE(exists(file));

  EXPECT_EQ(process("{}"), record("{}"));
  EXPECT_TRUE(isPrivate(file));
}

TEST_F(DebugEventProcessorTest, AnOddEventIsRecordedAsFarAsItCanBe) {
  const std::string numbered = R"({"eventData":{"sessionID":1}})";
  processor.didStartSession({"1", R"({"v":1})"});
  EXPECT_EQ(process(inSession, ""), "");
  process("{half");
  process("[]");
  EXPECT_EQ(process(numbered), record("{}") + record("{}") + record(numbered));
  EXPECT_THAT(log->lines("error"), IsEmpty());
}

TEST_F(DebugEventProcessorTest, ARecordIsDroppedWithoutJSONOrWithoutADirectory) {
  processor.didStartSession({"S1", "{half"});
  EXPECT_EQ(process(inSession), "");
  remove_all(file.parent_path());
  EXPECT_EQ(process("{}"), "");

  EXPECT_THAT(log->lines("error"),
              testing::ElementsAre(testing::EndsWith("error serializing json data: <private>")));
}

TEST_F(DebugEventProcessorTest, APartialWriteIsCutBack) {
  const std::string first = process("{}");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{first.size() + 10, usual.rlim_max};

  setrlimit(RLIMIT_FSIZE, &tight);
  process(inSession);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(process("{}"), first + first);
  EXPECT_THAT(log->lines("error while writing to disk"), SizeIs(1));
}

}  // namespace
}  // namespace lumetric::test
