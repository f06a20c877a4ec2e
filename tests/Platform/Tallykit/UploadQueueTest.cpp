/*
 * Tests the queue's files: their modes, the cap on their size, recovery from damage, and disks
 * that are full or slow. Hosts submit and flush without consent first, which writes events to the
 * file but sends nothing; the test then disturbs the file, allows uploading and compares the
 * numbers that arrive. FullDisk and Immutable make writes or renames fail for the length of a
 * scope, and a second tallykit::Database connection looks into the file, or holds it, beside the
 * queue's own.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "Support/ChildProcess.h"
#include "Support/UploadFixture.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Database.h"

namespace lumetric::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using collector::Answer;
using testing::IsEmpty;
using testing::SizeIs;

/// While it lives, no file can grow beyond `bytes`, nor be written there.
class FullDisk {
 public:
  // Only the soft limit is lowered. The hard one stays, since an unprivileged process could not
  // raise it again in the destructor. The limit applies to the whole process, so it also meets
  // writes made on the queue's background thread.
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &roomy_);
    const rlimit full{bytes, roomy_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy_); }

 private:
  rlimit roomy_{};
};

/// While it lives, the file can be neither changed nor renamed, as after `chattr +i`, if the file
/// system and the process's privileges allow that.
class Immutable {
 public:
  explicit Immutable(const fs::path& file)
      : file_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)), isSet_(change(true)) {}
  // A flag left set would keep the file from being deleted with the test's directory. If opening
  // failed, `file_` is -1, the flag was never set and close() merely reports an error.
  ~Immutable() {
    if (isSet_) {
      change(false);
    }
    close(file_);
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;

  explicit operator bool() const { return isSet_; }

 private:
  // Reads the flags first, so that the file's other flags survive. It fails where the file system
  // has no such flags or the process lacks the privilege to set this one.
  bool change(bool isImmutable) const {
    int flags = 0;
    if (ioctl(file_, FS_IOC_GETFLAGS, &flags) != 0) {
      return false;
    }
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(file_, FS_IOC_SETFLAGS, &flags) == 0;
  }

  // Must be declared before `isSet_`, whose initialiser calls change() and so needs the open
  // descriptor.
  const int file_;
  const bool isSet_;
};

// The count includes the descriptor with which the directory itself is read. That one is there in
// every call, so two counts can be compared.
std::ptrdiff_t openDescriptors() {
  return std::distance(fs::directory_iterator("/proc/self/fd"), {});
}

class UploadQueue : public UploadFixture {
 protected:
  /// The sum of the counts that the log has given.
  std::int64_t loggedLoss(const std::string& reason) {
    // The count follows the prefix, and stol() stops at the first character that is no digit:
    // "Dropped the 12 oldest events" gives 12. Losses may be logged in several portions, hence the
    // sum.
    constexpr std::string_view prefix = "error Tallykit: Dropped the ";
    std::int64_t total = 0;
    for (const std::string& line : log->lines("oldest events: " + reason)) {
      total += std::stol(line.substr(prefix.size()));
    }
    return total;
  }

  const std::string kilobyte = std::string(1000, 'x');
  const fs::path file = directory / "queue.sqlite";
  // SQLite appends commits here until a checkpoint takes them into `file`. A disk limit at the
  // journal's present size therefore stops the next commit.
  const fs::path journal = directory / "queue.sqlite-wal";
};

TEST_F(UploadQueue, ItsFilesArePrivateAndKeepNoSessionThatHasGone) {
  UploadHost host(server.url());
  host.consent.allow();
  // A session without events has nothing to send, yet its row must go too.
  for (const int events : {0, 3}) {
    host.startSession("S");
    host.setContext("context");
    host.submit(events);
    host.flush();
    host.endSession();
  }
  // The second session ended after its last flush, so one more pass has to clear it away.
  host.flush();

  for (const auto& entry : fs::recursive_directory_iterator(home.path())) {
    EXPECT_TRUE(isPrivate(entry.path())) << entry.path();
  }
  EXPECT_EQ(tallykit::Database(file).integer("SELECT count(*) FROM sessions"), 0);
}

TEST_F(UploadQueue, FilesThatItFindsReadableByOthersItMakesPrivate) {
  // Files that an earlier run set aside, and a damaged one, which the next run sets aside. Under
  // such names also a pipe, which must not hold the queue up, and another name of a file elsewhere,
  // which is not the queue's to change.
  writeFile(directory / "queue.sqlite.damaged", "earlier");
  writeFile(directory / "queue.sqlite.damaged-wal", "its journal");
  writeFile(file, kilobyte);
  ASSERT_EQ(mkfifo((directory / "queue.sqlite.damaged.pipe").c_str(), 0644), 0);
  const auto elsewhere = home.path() / "elsewhere";
  writeFile(elsewhere, "not the queue's");
  std::filesystem::create_hard_link(elsewhere, directory / "queue.sqlite.damaged.link");
  // Killed, so that SQLite's journal and index are left too.
  ChildProcess({UPLOAD_HOST, server.url(), "submit=5", "flush", "kill"}).finish();
  // Done once the child is dead, so that making the files private again falls to `host` alone.
  makeReadableByAll(home.path());
  UploadHost host(server.url());
  host.submit(1);
  host.flush();

  // The child found the name queue.sqlite.damaged taken, so the file of 1000 letters became
  // queue.sqlite.damaged.2.
  for (const char* name : {"queue.sqlite",
                           "queue.sqlite-wal",
                           "queue.sqlite-shm",
                           "queue.lock",
                           "queue.sqlite.damaged",
                           "queue.sqlite.damaged-wal",
                           "queue.sqlite.damaged.2"}) {
    EXPECT_TRUE(isPrivate(directory / name)) << name;
  }
  // A hard link shares its mode with the file it names, so a change made through the link would
  // show here.
  EXPECT_FALSE(isPrivate(elsewhere));
}

// The queue's own names may be links to files elsewhere, whose modes are not the queue's to change.
TEST_F(UploadQueue, ALinkAtOneOfItsNamesIsNotMadePrivate) {
  std::filesystem::create_directories(directory);
  std::vector<std::filesystem::path> targets;
  for (const char* name : {"queue.sqlite-wal", "queue.sqlite-shm", "queue.lock"}) {
    targets.push_back(home.path() / (std::string("elsewhere") + name));
    writeFile(targets.back(), "");
    std::filesystem::permissions(targets.back(), std::filesystem::perms(0644));
    std::filesystem::create_symlink(targets.back(), directory / name);
  }
  {
    // The host is gone before the modes are checked, so whatever it does to its files on closing
    // is covered as well.
    UploadHost host(server.url());
    host.submit(1);
    host.flush();
  }
  for (const auto& target : targets) {
    EXPECT_FALSE(isPrivate(target)) << target;
  }
}

TEST_F(UploadQueue, ABatchNamesTheClientThatQueuedIt) {
  UploadHost extension(server.url(), UploadHost::standardConfig, {}, "org.example.extension");
  extension.submit(1);
  UploadHost host(server.url());
  host.consent.allow();
  host.flush();
  // The event was queued by one host and sent by another. The client must be the one stored with
  // the event, not the sender's.
  EXPECT_EQ(batch(0)["client"]["bundleID"], "org.example.extension");
}

TEST_F(UploadQueue, TheCapDropsTheOldestAndTheLogCountsThem) {
  auto config = UploadHost::standardConfig;
  config.maxQueueBytes = 500'000;
  UploadHost host(server.url(), config);
  // Twenty sessions of 100 events, of over 1000 bytes each, make more than 2 MB, four times the
  // cap.
  for (int session = 0; session < 20; ++session) {
    host.startSession(std::to_string(session));
    host.submit(100, kilobyte);
  }
  host.submit(1, std::string(config.maxQueueBytes - 1000, 'x'));
  host.endSession();
  EXPECT_LE(tallykit::Database(file).integer("SELECT sum(length(entry)) FROM events"), 500'000);
  // Fewer than 500 such events fit under the cap, which is five sessions' worth. More rows would
  // mean that sessions outlive their dropped events.
  EXPECT_LE(tallykit::Database(file).integer("SELECT count(*) FROM sessions"), 5);

  host.consent.allow();
  host.flush();
  const auto kept = static_cast<std::int64_t>(received().size());
  EXPECT_GT(kept, 300);
  // The big event is number 2000 and is itself missing from what arrives. Of the 2001 events, with
  // 450 kept, numbers 1550 to 1999 arrive and the log must account for 1551.
  EXPECT_EQ(received(), numbers(2000 - kept, 2000));
  EXPECT_EQ(loggedLoss("the upload queue is at its cap"), 2001 - kept);
}

TEST_F(UploadQueue, AFileThatIsNoDatabaseIsSetAside) {
  writeFile(file, kilobyte);
  UploadHost host(server.url());
  host.consent.allow();
  host.submit(2);
  host.flush();

  EXPECT_EQ(received(), numbers(0, 2));
  // The file is moved as it was, and the events go into a new one.
  EXPECT_EQ(contentOf(directory / "queue.sqlite.damaged"), kilobyte);
  EXPECT_THAT(log->lines("error Tallykit: The upload queue was damaged"), SizeIs(1));
}

TEST_F(UploadQueue, AFileSetAsideEarlierIsKept) {
  writeFile(directory / "queue.sqlite.damaged", "earlier");
  writeFile(directory / "queue.sqlite.damaged-wal", "its journal");
  writeFile(file, kilobyte);
  UploadHost host(server.url());
  host.consent.allow();
  host.submit(2);
  host.flush();

  EXPECT_EQ(received(), numbers(0, 2));
  EXPECT_EQ(contentOf(directory / "queue.sqlite.damaged"), "earlier");
  EXPECT_EQ(contentOf(directory / "queue.sqlite.damaged-wal"), "its journal");
  EXPECT_EQ(contentOf(directory / "queue.sqlite.damaged.2"), kilobyte);
}

TEST_F(UploadQueue, DamageThatIsFoundWhileSendingDoesNotCostTheRunningSession) {
  UploadHost host(server.url());
  host.startSession("S");
  host.setContext("context");
  host.submit(200, kilobyte);
  host.flush();
  // Empties the journal into the file. Otherwise SQLite would go on reading the sound pages from
  // the journal, and the damage below would go unnoticed.
  tallykit::Database(file).runScript("PRAGMA wal_checkpoint(TRUNCATE)");
  // An fstream opens for reading and writing without truncating. The 200 events take over 200,000
  // bytes, so the overwritten stretch lies in their midst.
  std::fstream(file).seekp(100'000) << std::string(50'000, 'x');

  host.consent.allow();
  host.flush();
  host.submit(1);
  host.flush();
  EXPECT_THAT(log->lines("The upload queue was damaged"), SizeIs(1));
  // Number 200 is the event submitted after the damage. Its batch must still have the context,
  // which was set before and so has to be written again to the new file.
  EXPECT_EQ(received().back(), 200);
  EXPECT_EQ(batch(server.batches().size() - 1)["sessionData"]["noteData"]["text"], "context");
}

// A journal left behind would be read with the next file, as if it were that file's.
TEST_F(UploadQueue, ADamagedFileWhoseJournalCannotBeMovedStaysWithIt) {
  UploadHost host(server.url());
  host.submit(200, kilobyte);
  host.flush();
  tallykit::Database(file).runScript("PRAGMA wal_checkpoint(TRUNCATE)");
  std::fstream(file).seekp(100'000) << std::string(50'000, 'x');
  {
    // Renaming the journal now fails, while the database file itself could still be moved.
    const Immutable stuck(journal);
    if (!stuck) {
      GTEST_SKIP() << "This file system or process cannot make a file immutable";
    }
    host.consent.allow();
    host.flush();
    EXPECT_THAT(log->lines("cannot be set aside (Operation not permitted)"), SizeIs(1));
    // The two go together or not at all, so the database file has to stay as well.
    EXPECT_FALSE(fs::exists(directory / "queue.sqlite.damaged"));
    EXPECT_TRUE(fs::exists(journal));
  }
  log->clear();
  retry(host);
  EXPECT_THAT(log->lines("The upload queue was damaged; it is set aside"), SizeIs(1));
  EXPECT_TRUE(fs::exists(directory / "queue.sqlite.damaged-wal"));
}

TEST_F(UploadQueue, EventsWaitInMemoryWhileTheDirectoryCannotBeMade) {
  // A plain file has the directory's name, so the directory cannot be created until that file is
  // removed.
  writeFile(directory, "in the way");
  UploadHost host(server.url());
  host.consent.allow();
  host.startSession("S");
  host.submit(3);
  host.endSession();
  host.flush();
  // One line, although several steps needed the file.
  EXPECT_THAT(log->lines("error Tallykit: Could not write to the upload queue"), SizeIs(1));

  fs::remove(directory);
  retry(host);
  EXPECT_EQ(received(), numbers(0, 3));
}

TEST_F(UploadQueue, AFullDiskCostsOnlyWhatMemoryCannotHold) {
  UploadHost host(server.url());
  host.submit(10);
  host.flush();

  {
    // With the journal at its limit nothing can be appended, so what follows has to wait in
    // memory.
    const FullDisk full(fs::file_size(journal));
    host.submit(3000, kilobyte);
    host.submit(1, std::string(2'000'000, 'x'));
    host.flush();
  }
  EXPECT_THAT(log->lines("Could not write to the upload queue"), testing::Not(IsEmpty()));

  host.consent.allow();
  host.flush();
  const std::int64_t lost = loggedLoss("the upload queue cannot be written");
  EXPECT_GT(lost, 2000);
  EXPECT_LT(lost, 2500);
  Numbers expected = numbers(0, 3010);
  // The first ten events were on disk before it filled up. The big event, number 3010, is among
  // the lost but not in `expected`, hence the -1: with 2101 lost, numbers 10 to 2109 are erased
  // and 2110 to 3009 must arrive.
  expected.erase(expected.begin() + 10, expected.begin() + 10 + lost - 1);
  EXPECT_EQ(received(), expected);
  // A failed write must not be taken for damage, which would set a sound file aside.
  EXPECT_THAT(log->lines("damaged"), IsEmpty());
}

TEST_F(UploadQueue, AFullDiskDrainsWithoutRepeatsAndSoMakesRoom) {
  UploadHost host(server.url());
  host.submit(500, kilobyte);
  host.startSession("S");
  host.submit(2);
  host.flush();

  // Neither this context nor a delete can be written, and the file cannot take the journal in.
  const FullDisk full(200'000);
  host.setContext("context");
  host.submit(3);
  // Two batches are accepted and the third is refused. The retry must not send those first 100
  // events again, although their deletion could not be written.
  server.answerNext({{200}, {200}, {503}});
  host.consent.allow();
  ASSERT_TRUE(log->waitFor("Could not upload (HTTP 503)"));
  retry(host);

  EXPECT_EQ(received(), numbers(0, 505));
  // The 500 events without a session fill batches 0 to 9, at 50 each, so batch 10 is the first of
  // session S.
  EXPECT_EQ(batch(10)["sessionData"]["noteData"]["text"], "context");
  // The limit is still in force, so the deletions had to find their room in the existing files.
  EXPECT_EQ(tallykit::Database(file).integer("SELECT count(*) FROM events"), 0);
  EXPECT_THAT(log->lines("Dropped"), IsEmpty());
}

TEST_F(UploadQueue, ShortRunsOnADiskWithNoRoomAtAllGoOnWhereTheLastStopped) {
  ASSERT_EQ(ChildProcess({UPLOAD_HOST, server.url(), "submit=150"}).finish(), 0);
  // SQLite's index of the journal. Without it the next run would have to build it anew, for which
  // there is no room.
  fs::remove(directory / "queue.sqlite-shm");

  // A run delivers one batch of 50 and hangs on the next, so three runs deliver 150. The third has
  // no further batch and makes one request instead of two. A run that forgot the last one's
  // progress would repeat numbers.
  for (std::size_t run = 1; run <= 3; ++run) {
    server.answerNext({{200}, Answer::hang()});
    const std::size_t requests = server.requests().size();
    ChildProcess child(
        {UPLOAD_HOST, server.url(), "room=0", "allow", "begin-flush", "await-input"});
    ASSERT_TRUE(server.waitForRequests(requests + (run < 3 ? 2 : 1), patience));
  }
  EXPECT_EQ(received(), numbers(0, 150));
}

TEST_F(UploadQueue, AProcessThatKeptOthersOutOfAFullDiskLetsThemInWhenItHasUploaded) {
  ASSERT_EQ(ChildProcess({UPLOAD_HOST, server.url(), "submit=5", "start", "context", "submit=5"})
                .finish(),
            0);
  UploadHost host(server.url());
  host.consent.allow();
  {
    // With the second batch refused, the queue is not spent, and stays open.
    const FullDisk full(1000);
    server.answerNext({{200}, {503}});
    host.flush();
  }
  ASSERT_EQ(
      ChildProcess({UPLOAD_HOST, server.url(), "from=100", "submit=1", "allow", "flush"}).finish(),
      0);
  // The second segment, refused above, may arrive before or after number 100, but just once.
  Numbers expected = numbers(0, 10);
  expected.push_back(100);
  EXPECT_THAT(received(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(UploadQueue, SessionsThatEndOnAFullDiskKeepNoDescriptors) {
  UploadHost host(server.url());
  host.submit(1);
  host.flush();
  // Counted after the first flush, when the queue has its own files open. A descriptor kept for
  // each session would add 30.
  const std::ptrdiff_t before = openDescriptors();

  const FullDisk full(fs::file_size(journal));
  for (int session = 0; session < 30; ++session) {
    host.startSession(std::to_string(session));
    host.submit(1);
    host.endSession();
  }
  EXPECT_EQ(openDescriptors(), before);
}

TEST_F(UploadQueue, ASlowDiskHoldsBackTheAccessQueueAndLosesNothing) {
  UploadHost host(server.url());
  host.submit(1);
  host.flush();
  // The transaction keeps the queue's connection from writing while the callback runs. The 3000
  // events are thus still being worked on after 500 ms, and drain() gives up.
  tallykit::Database(file).transaction([&] {
    host.submit(3000, kilobyte);
    EXPECT_FALSE(tallykit::AccessQueue::background().drain(500ms));
  });
  host.consent.allow();
  host.flush();
  EXPECT_EQ(received(), numbers(0, 3001));
}

}  // namespace
}  // namespace lumetric::test
