/*
 * Damages the upload queue, an SQLite file, between two runs and checks what is still delivered. A
 * child process first queues the events 0 to 4 with a context and exits; the test then alters the
 * file or its surroundings, and runAgain() adds event 100 and flushes. The numbers received show
 * which events survived and whether queueing still works, and the log shows what was given up.
 */
#include "Support/ChildProcess.h"
#include "Support/UploadFixture.h"
#include "lumetric/Platform/Tallykit/Upload/Internal/Database.h"

namespace lumetric::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UploadDamage : public UploadFixture {
 protected:
  /// Another process queues five events and exits.
  void leaveEvents() {
    ASSERT_EQ(ChildProcess({UPLOAD_HOST, server.url(), "start", "context", "submit=5"}).finish(),
              0);
  }

  // Inverts the bits of one byte that are set in bits. A place past the end of the file makes at()
  // throw.
  void flipBits(std::size_t place, char bits) {
    std::string content = contentOf(file);
    content.at(place) = static_cast<char>(content.at(place) ^ bits);
    writeFile(file, content);
  }

  /// Adds the event 100, and sends what there is.
  void runAgain() {
    UploadHost host(server.url());
    host.consent.allow();
    // Numbers the new event apart from those that the child process left.
    host.next = 100;
    host.submit(1);
    host.flush();
  }

  const fs::path file = directory / "queue.sqlite";
};

TEST_F(UploadDamage, AnOrderlyExitLeavesNothingInTheJournal) {
  leaveEvents();
  // The tests below alter queue.sqlite itself, so they depend on the events being there and not in
  // the journal.
  EXPECT_THAT(contentOf(directory / "queue.sqlite-wal"), IsEmpty());
  runAgain();
  EXPECT_THAT(received(), ElementsAre(0, 1, 2, 3, 4, 100));
}

TEST_F(UploadDamage, AFlippedBitCostsItsEventOrItsContext) {
  leaveEvents();
  // The first would leave no JSON, and the others a wrong number and a wrong text.
  flipBits(contentOf(file).find(R"("number":1)"), 1);
  // The digit stands 9 characters after the match begins, and 4 turns "3" into "7". The entry is
  // still good JSON, so only a checksum can tell that it changed. In the same way the next line
  // makes "context" into "bontext".
  flipBits(contentOf(file).find(R"("number":3)") + 9, 4);
  flipBits(contentOf(file).find(R"("text":"context")") + 8, 1);
  runAgain();

  EXPECT_THAT(received(), ElementsAre(0, 2, 4, 100));
  EXPECT_EQ(batch(0)["sessionData"], json::object());
  EXPECT_THAT(log->lines("Dropped an event that was damaged"), SizeIs(2));
  EXPECT_THAT(log->lines("A context was damaged"), SizeIs(1));
}

TEST_F(UploadDamage, AQueueWithoutChecksumsIsDeliveredAsFarAsItIsJSON) {
  leaveEvents();
  // Once the checksums are gone, only what cannot be read as JSON is dropped: event 1, which loses
  // an opening quote, and event 3, which gets a UTF-8 lead byte with no continuation.
  tallykit::Database(file).runScript(R"(
    UPDATE sessions SET sessionData = json(sessionData);
    UPDATE events SET entry = json(entry);
    UPDATE events SET entry = replace(entry, '"number":1', '#number":1');
    UPDATE events SET entry = replace(entry, '3,"text":"', '3,"text":"' || CAST(x'C3' AS TEXT));
  )");
  runAgain();
  EXPECT_THAT(received(), ElementsAre(0, 2, 4, 100));
  EXPECT_EQ(batch(0)["sessionData"]["noteData"]["text"], "context");
}

TEST_F(UploadDamage, EventsThatNoSessionLeadsToAreDroppedAndCounted) {
  leaveEvents();
  // The ids begin at 1, so these are the events 0 and 1, now pointing to a session that does not
  // exist.
  tallykit::Database(file).runScript("UPDATE events SET session = 7 WHERE id <= 2");
  runAgain();
  EXPECT_THAT(received(), ElementsAre(2, 3, 4, 100));
  EXPECT_THAT(log->lines("mending it cost 2 events"), SizeIs(1));
}

/// The parameter is a byte of the file's header: its write version, or its count of free pages.
struct DamagedHeader : UploadDamage, testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedHeader, IsSetAsideAndQueueingGoesOn) {
  leaveEvents();
  flipBits(GetParam(), 0x10);
  runAgain();
  // None of the five old events is recovered from the file set aside; they are only counted in the
  // log.
  EXPECT_THAT(received(), ElementsAre(100));
  EXPECT_THAT(log->lines("The upload queue was damaged; it is set aside with its 5 events"),
              SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(, DamagedHeader, testing::Values(18, 38));

/// The parameter is a file of SQLite's, which a directory takes the place of: empty, or not.
struct DirectoryInTheWay : UploadDamage,
                           testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(DirectoryInTheWay, IsNoDamageAndTheEventsWaitUntilItHasGone) {
  leaveEvents();
  const auto [suffix, isFilled] = GetParam();
  const fs::path inTheWay = file.string() + suffix;
  // The file has to go first, since create_directory() does not replace it.
  fs::remove(inTheWay);
  fs::create_directory(inTheWay);
  // A plain remove can clear away an empty directory but not a filled one, so both are tried.
  if (isFilled) {
    writeFile(inTheWay / "something", "x");
  }
  runAgain();
  EXPECT_THAT(received(), IsEmpty());
  EXPECT_THAT(log->lines("damaged"), IsEmpty());
  // An obstacle must not be taken for damage, or a sound queue would be set aside and its events
  // lost to delivery.
  EXPECT_FALSE(fs::exists(directory / "queue.sqlite.damaged"));

  fs::remove_all(inTheWay);
  UploadHost host(server.url());
  host.consent.allow();
  retry(host);
  EXPECT_THAT(received(), ElementsAre(0, 1, 2, 3, 4, 100));
}

// Two suffixes, each with an empty and a filled directory, make four runs.
INSTANTIATE_TEST_SUITE_P(,
                         DirectoryInTheWay,
                         testing::Combine(testing::Values("-shm", "-wal"), testing::Bool()));

}  // namespace
}  // namespace lumetric::test
