/*
 * Runs the upload queue in child processes that are killed, stopped, forked or left to exit, and
 * checks at the collector that their events still arrive. A test scripts a child as a list of
 * steps and waits for a line of its output, a request at the server or its end. What the child
 * left in the shared queue directory is then mostly sent by runAgain(), from a second host in the
 * test's own process. Events carry consecutive numbers, so a loss or a repeat shows as a gap or a
 * duplicate.
 */
#include <algorithm>
#include <csignal>
#include <random>
#include <set>

#include "Support/ChildProcess.h"
#include "Support/UploadFixture.h"

namespace lumetric::test {
namespace {

using namespace std::chrono_literals;
using collector::Answer;
using testing::IsEmpty;
using testing::SizeIs;

class UploadProcess : public UploadFixture {
 protected:
  ChildProcess launch(std::vector<std::string> steps) {
    steps.insert(steps.begin(), {UPLOAD_HOST, server.url()});
    return ChildProcess(std::move(steps));
  }

  /// Sends what the children have left behind.
  void runAgain() {
    // Replaces the failing or hanging answers that a test has set up, so that this pass can
    // deliver.
    server.answerNext({});
    const UploadHost host(server.url());
    host.consent.allow();
    host.flush();
  }
};

TEST_F(UploadProcess, WhatWasCommittedBeforeAKillArrives) {
  std::mt19937 random(7);
  // The server draws from its own copy of the generator, so the number of requests does not change
  // the times at which the children are killed.
  server.answerWith([random](const auto&) mutable {
    const std::array<Answer, 3> failures = {Answer{500}, Answer{429}, Answer::drop()};
    return random() % 2 == 0 ? Answer() : failures.at(random() % failures.size());
  });

  std::set<std::int64_t> committed;
  for (std::int64_t run = 0; run < 50; ++run) {
    // Every third is killed while it may still be making or recovering the file.
    const std::int64_t first = run * 1'000'000;
    ChildProcess child = launch({"allow",
                                 "from=" + std::to_string(first),
                                 run % 3 == 0 ? "sessions=0" : "sessions=1",
                                 "kill-in=" + std::to_string(random() % 30'000),
                                 "sessions=10000"});
    std::int64_t end = first;
    // The last line read counts: after "2000140" in run 2, the numbers 2000000 to 2000139 are
    // committed. A child killed before its first line leaves `end` at `first` and so adds nothing.
    while (const auto line = child.readLine()) {
      end = std::stol(*line);
    }
    // A negative result names the signal. A normal exit would mean that the kill came too late to
    // test anything.
    ASSERT_EQ(child.finish(), -SIGKILL);
    const Numbers saved = numbers(first, end);
    committed.insert(saved.begin(), saved.end());
  }
  runAgain();

  // A batch must be an unbroken run: 4, 5, 6 equals numbers(4, 7), while 4, 6 does not.
  for (const collector::Request& request : server.requests()) {
    const Numbers batch = numbersIn(request.body);
    ASSERT_THAT(batch, testing::Not(IsEmpty()));
    EXPECT_EQ(batch, numbers(batch.front(), batch.back() + 1));
  }
  // Repeats and numbers beyond the last printed line pass here, since erasing an absent number
  // does nothing. Only a committed number that never arrived fails the test.
  for (const std::int64_t number : received()) {
    committed.erase(number);
  }
  EXPECT_THAT(committed, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(directory / "queue.sqlite.damaged"));
}

TEST_F(UploadProcess, EventsWaitForAnotherProcessesContextOnlyWhileItLives) {
  ChildProcess child = launch({"start", "submit=3", "flush", "say", "await-input"});
  // The line comes after the child's flush, so its events are in the queue by now, and it lives
  // on, waiting for input.
  ASSERT_TRUE(child.readLine());
  runAgain();
  EXPECT_THAT(received(), IsEmpty());

  child.kill();
  runAgain();
  EXPECT_EQ(received(), numbers(0, 3));
}

TEST_F(UploadProcess, TerminatingSavesTheEventsAndTheirContext) {
  EXPECT_EQ(launch({"start", "submit=70", "context", "terminate", "kill"}).finish(), -SIGKILL);
  runAgain();
  EXPECT_EQ(received(), numbers(0, 70));
  EXPECT_EQ(batch(1)["sessionData"]["noteData"]["text"], "context");
}

TEST_F(UploadProcess, ExitWaitsAMomentForAFirstContext) {
  EXPECT_EQ(launch({"start", "submit=1", "late-context"}).finish(), 0);
  runAgain();
  EXPECT_EQ(batch(0)["sessionData"]["noteData"]["text"], "late");
}

// The two number their events 0 to 999 and 1000 to 1999, 20 in a session. Their batches may
// interleave, hence the sorting; equality then excludes both losses and repeats.
TEST_F(UploadProcess, TwoOnOneQueueSendEachEventOnce) {
  ChildProcess one = launch({"allow", "sessions=50", "flush"});
  ChildProcess other = launch({"allow", "from=1000", "sessions=50", "flush"});
  EXPECT_EQ(one.finish(), 0);
  EXPECT_EQ(other.finish(), 0);

  Numbers all = received();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, numbers(0, 2000));
  for (std::size_t index = 0; index < server.batches().size(); ++index) {
    EXPECT_TRUE(batch(index)["sessionData"].contains("noteData"));
  }
}

TEST_F(UploadProcess, OneThatHasStoppedLosesItsTurn) {
  server.answerNext({Answer::hang()});
  ChildProcess child = launch({"allow", "submit=3", "begin-flush", "await-input"});
  // The hanging request shows that the child has its turn. It is stopped before the lock file's
  // time is set back, so that it cannot touch the file again.
  ASSERT_TRUE(server.waitForRequests(1, patience));
  child.stop();

  // As if it had been stopped for most of a minute.
  std::filesystem::last_write_time(directory / "upload.lock", std::chrono::file_clock::now() - 50s);
  runAgain();
  EXPECT_EQ(received(), numbers(0, 3));
}

TEST_F(UploadProcess, AForkedChildKeepsNeitherTheTurnNorTheEventsOfItsKilledParent) {
  server.answerNext({Answer::hang()});
  // The last two events belong to a session without a context, which waits while its process
  // lives. The orphan inherits the parent's descriptors, so a lock that goes with an open file, as
  // flock's does, would outlive the parent.
  ChildProcess child = launch(
      {"allow", "submit=1", "start", "submit=2", "begin-flush", "await-input", "fork", "kill"});
  ASSERT_TRUE(server.waitForRequests(1, patience));
  ASSERT_EQ(child.finish(), -SIGKILL);
  const pid_t orphan = std::stoi(child.readLine().value());

  runAgain();
  // Killed only after the pass, so that the orphan was alive throughout it.
  kill(orphan, SIGKILL);
  EXPECT_EQ(received(), numbers(0, 3));
}

TEST_F(UploadProcess, ExitIsPromptWithAnUploadHangingAndKeepsTheLastEvents) {
  const collector::Certificate certificate;
  collector::Collector secure({.certificate = certificate});
  secure.answerNext({Answer::hang()});
  writeFile(home.path() / "authority.pem", certificate.pem());
  // Set before the child starts, which inherits the environment.
  setenv("SSL_CERT_FILE", (home.path() / "authority.pem").c_str(), 1);

  ChildProcess child({UPLOAD_HOST,
                      secure.url(),
                      "allow",
                      "start",
                      "context",
                      "submit=5",
                      "begin-flush",
                      "await-input",
                      "submit=200"});
  ASSERT_TRUE(secure.waitForRequests(1, patience));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(child.finish(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

  // The five events of the hanging request were never accepted, so they arrive here with the 200
  // that followed.
  runAgain();
  EXPECT_EQ(received(), numbers(0, 205));
}

TEST_F(UploadProcess, OnlyARunThatWasCutShortCountsAsACrash) {
  // The children's bundle is named after their program.
  setMainBundle({"upload-host"});
  const auto crashesAfter = [this](std::vector<std::string> steps) {
    launch(std::move(steps)).finish();
    log->clear();
    // Reporting the termination keeps this process's own run from counting as a crash in the next
    // round.
    UploadHost(server.url()).app.appSessionDidTerminate();
    return log->lines("The last run crashed");
  };
  EXPECT_THAT(crashesAfter({"kill"}), SizeIs(1));
  EXPECT_THAT(crashesAfter({"terminate", "kill"}), IsEmpty());
  EXPECT_THAT(crashesAfter({}), IsEmpty());
}

}  // namespace
}  // namespace lumetric::test
