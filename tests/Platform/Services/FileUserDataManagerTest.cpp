/*
 * Tests a store of user data that lives in one private JSON file. Two helpers turn its callbacks
 * into return values, and further stores on the same file stand for a later run or for another
 * writer. To bring about damage or a change by others, the tests write the file without going
 * through the store. The log then shows what was reported or announced.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Support/CapturedLog.h"
#include "Support/TemporaryHome.h"
#include "lumetric/Platform/Base/Internal/Directories.h"
#include "lumetric/Platform/Base/Internal/Files.h"
#include "lumetric/Platform/Base/NotificationCenter.h"
#include "lumetric/Platform/Services/Shelfbase/FileUserDataManager.h"

namespace lumetric::test {
namespace {

using shelfbase::FileUserDataManager;
using Answer = std::pair<std::optional<std::string>, std::error_code>;

// Returns what the callback was given, which relies on the callback having run by the time
// userDatum() returns. A default Answer means neither a value nor an error, which is what a
// missing key gives.
Answer read(FileUserDataManager& store, const std::string& key) {
  Answer answer;
  store.userDatum(key, [&](auto value, auto error) { answer = {value, error}; });
  return answer;
}

std::error_code write(FileUserDataManager& store, const std::string& key, const char* value) {
  std::error_code result;
  store.setUserDataValue(value, key, [&](std::error_code error) { result = error; });
  return result;
}

class FileUserDataManagerTest : public testing::Test {
 protected:
  // Members are built in the order of their declaration, so the temporary home is in place before
  // the path is located and the store is made.
  const TemporaryHome home;
  const ScopedLog log;
  const std::filesystem::path file =
      directories::locate(directories::Kind::state).value() / "secure-store.json";
  FileUserDataManager store;
};

TEST_F(FileUserDataManagerTest, KeepsValuesInAPrivateFile) {
  EXPECT_EQ(read(store, "a"), Answer());
  EXPECT_FALSE(write(store, "a", "1"));

  FileUserDataManager nextRun;
  EXPECT_EQ(read(nextRun, "a"), Answer("1", {}));
  EXPECT_EQ(read(nextRun, "b"), Answer());
  EXPECT_TRUE(isPrivate(file));
}

TEST_F(FileUserDataManagerTest, AFileThatItFindsReadableByOthersItMakesPrivate) {
  EXPECT_FALSE(write(store, "a", "1"));
  makeReadableByAll(home.path());
  FileUserDataManager nextRun;
  // Nothing is written after the permissions were loosened, so opening or reading must be what
  // restores them.
  EXPECT_EQ(read(nextRun, "a"), Answer("1", {}));
  EXPECT_TRUE(isPrivate(file));
}

TEST_F(FileUserDataManagerTest, WritersThatShareOnlyTheFileLoseNothing) {
  const auto writeMany = [](const std::string& prefix) {
    FileUserDataManager own;
    for (int index = 0; index < 10; ++index) {
      EXPECT_FALSE(write(own, prefix + std::to_string(index), "x"));
    }
  };
  {
    // Both threads are joined at the closing brace, so the file is parsed after the last write.
    // Keys a0 to a9 and b0 to b9 make 20; a writer that overwrote the other's work would leave
    // fewer.
    const std::jthread one(writeMany, "a");
    const std::jthread other(writeMany, "b");
  }
  EXPECT_EQ(nlohmann::json::parse(contentOf(file)).size(), 20);
}

TEST_F(FileUserDataManagerTest, ADamagedStoreIsAnErrorAndIsNotOverwritten) {
  // In the last text "a" is a proper string, yet the number under "b" makes the whole store count
  // as damaged.
  for (const char* content : {R"({"a": "1)", "", "[]", R"({"a": "1", "b": 2})"}) {
    writeFile(file, content);
    log->clear();

    const auto [value, error] = read(store, "a");
    EXPECT_TRUE(!value && error) << content;
    EXPECT_TRUE(write(store, "a", "2"));
    EXPECT_EQ(contentOf(file), content);
    EXPECT_THAT(log->lines("secure store: it is damaged"), testing::Not(testing::IsEmpty()));
  }
}

TEST_F(FileUserDataManagerTest, AnnouncesTheChangesOfOthersOnly) {
  const auto observation = NotificationCenter::distributed().addObserver(
      shelfbase::SHCCloudSecureUserDataManagerChanged, [] { platformLog.info("Announced"); });
  // An announcement of these writes that came late would still upset the exact count at the end.
  for (int round = 0; round < 5; ++round) {
    EXPECT_FALSE(write(store, "ours", std::to_string(round).c_str()));
  }
  EXPECT_THAT(log->lines("Announced"), testing::IsEmpty());

  EXPECT_FALSE(files::Update(file).replace(R"({"theirs": "1"})"));
  EXPECT_TRUE(log->waitFor("Announced"));

  // A write of our own, made before the watcher has looked, does not hide theirs.
  EXPECT_FALSE(files::Update(file).replace(R"({"theirs": "2"})"));
  // The file now differs from what was last seen both by their change and by ours, and theirs must
  // still be announced.
  EXPECT_FALSE(write(store, "ours", "again"));
  EXPECT_TRUE(log->waitFor("Announced", 2));
  EXPECT_THAT(log->lines("Announced"), testing::SizeIs(2));
}

}  // namespace
}  // namespace lumetric::test
