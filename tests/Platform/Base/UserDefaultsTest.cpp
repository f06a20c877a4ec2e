#include <gmock/gmock.h>

#include <set>

#include "Support/CapturedLog.h"
#include "Support/TemporaryHome.h"
#include "lumetric/Platform/Base/Bundle.h"
#include "lumetric/Platform/Base/Internal/Directories.h"
#include "lumetric/Platform/Base/UserDefaults.h"

namespace lumetric::test {
namespace {

using directories::Kind;
using testing::IsEmpty;
using testing::SizeIs;

TEST(DirectoriesTest, GivesEachGroupAPrivateDirectoryOfItsOwnInsideTheLibrarys) {
  const TemporaryHome home;
  std::set<std::filesystem::path> seen;
  for (const std::string& group : std::vector<std::string>{
           "group.a", "", ".", "..", "../../x", "/etc", "a/b", "a%2Fb", "a", {"a\0b", 3}}) {
    const auto directory = canonical(directories::prepare(Kind::state, group).value());
    EXPECT_EQ(directory.parent_path(), canonical(home.path()) / "state/lumetric/groups") << group;
    EXPECT_TRUE(isPrivate(directory));
    EXPECT_TRUE(seen.insert(directory).second) << group;
  }
}

TEST(DirectoriesTest, FollowsTheBundleAndIgnoresARelativeBase) {
  const TemporaryHome home;
  setMainBundle({.identifier = "org.example.a"});
  EXPECT_EQ(directories::locate(Kind::cache), home.path() / "cache/lumetric/apps/org.example.a");

  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_CACHE_HOME", "relative", 1);
  EXPECT_EQ(directories::locate(Kind::cache), home.path() / ".cache/lumetric/apps/org.example.a");
}

class UserDefaultsTest : public testing::Test {
 protected:
  static std::filesystem::path fileOf(const std::optional<std::string>& suite) {
    return directories::locate(Kind::config, suite).value() / "defaults.json";
  }

  const TemporaryHome home;
  const ScopedLog log;
  const UserDefaults standard = UserDefaults::standard();
  const UserDefaults group = UserDefaults::suite("group.a");
};

TEST_F(UserDefaultsTest, ValuesOutliveTheProcessInTheirOwnSuite) {
  const URL address = URL::parse("https://example.org/a?b").value();
  standard.set("flag", true);
  standard.set("bound", -30);
  standard.set("address", address);
  standard.set("gone", 1);
  standard.set("gone", nullptr);
  group.set("name", "qa");
  TemporaryHome::relaunch();

  EXPECT_TRUE(standard.boolean("flag"));
  EXPECT_EQ(UserDefaults::suite("").integer("bound"), -30);
  EXPECT_EQ(standard.url("address"), address);
  EXPECT_EQ(standard.integer("gone", 600), 600);
  EXPECT_EQ(standard.string("name"), std::nullopt);
  EXPECT_EQ(group.string("name"), "qa");
  EXPECT_FALSE(group.boolean("name"));
  EXPECT_TRUE(isPrivate(fileOf(std::nullopt)));
  EXPECT_THAT(log->lines(), IsEmpty());
}

TEST_F(UserDefaultsTest, AFileThatItFindsReadableByOthersItMakesPrivate) {
  standard.set("flag", true);
  makeReadableByAll(home.path());
  TemporaryHome::relaunch();
  EXPECT_TRUE(standard.boolean("flag"));
  EXPECT_TRUE(isPrivate(fileOf(std::nullopt)));
}

TEST_F(UserDefaultsTest, ASuiteShowsAndKeepsWhatAnotherProcessWrote) {
  group.set("name", "qa");
  writeFile(fileOf("group.a"), R"({"name": "dev", "theirs": 1})");
  EXPECT_EQ(group.string("name"), "dev");

  group.set("ours", 2);
  EXPECT_EQ(contentOf(fileOf("group.a")), R"({"name":"dev","ours":2,"theirs":1})");
}

TEST_F(UserDefaultsTest, ADamagedFileIsLoggedOnceAndSetAside) {
  writeFile(fileOf("group.a"), "{half");
  EXPECT_TRUE(group.boolean("flag", true));
  EXPECT_FALSE(group.boolean("flag"));
  EXPECT_THAT(log->lines("error"), SizeIs(1));

  group.set("flag", true);
  TemporaryHome::relaunch();
  EXPECT_TRUE(group.boolean("flag"));
  EXPECT_EQ(contentOf(fileOf("group.a") += ".damaged"), "{half");
}

// A second damaged file takes a name of its own, and a later run makes both private again.
TEST_F(UserDefaultsTest, FilesSetAsideAreKeptAndStayPrivate) {
  for (const char* damaged : {"{first", "{second"}) {
    writeFile(fileOf("group.a"), damaged);
    group.set("flag", true);
    TemporaryHome::relaunch();
  }
  makeReadableByAll(home.path());
  EXPECT_TRUE(group.boolean("flag"));

  const auto setAside = fileOf("group.a") += ".damaged";
  EXPECT_EQ(contentOf(setAside), "{first");
  EXPECT_EQ(contentOf(std::filesystem::path(setAside) += ".2"), "{second");
  for (const auto& name : {setAside, std::filesystem::path(setAside) += ".2"}) {
    EXPECT_TRUE(isPrivate(name)) << name;
  }
}

TEST_F(UserDefaultsTest, AValueThatCannotBeSavedLastsForTheRun) {
  writeFile(home.path() / "config", "a file where a directory should be");
  for (const UserDefaults& defaults : {standard, group}) {
    defaults.set("flag", true);
    EXPECT_FALSE(defaults.boolean("other"));
    EXPECT_TRUE(defaults.boolean("flag"));
  }
  EXPECT_THAT(log->lines("Could not save the user defaults"), SizeIs(2));
}

}  // namespace
}  // namespace lumetric::test
