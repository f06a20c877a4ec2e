/*
 * Tests the parts of the reporter that the events build on: content data made from an ID or an
 * asset, series types, and the search for a fallback tracker. Small fakes stand in for the host's
 * providers and asset, and record or script their answers. The library provider is set on the
 * class rather than on one reporter, so it is shared between tests and the fixture clears it at
 * the end of each.
 */
#include <stdexcept>
#include <thread>

#include "Support/EmitFixture.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace lumetric::test {
namespace {

// The using-declarations give these members public access, so that tests can call them directly
// instead of through an event.
struct OpenReporter : EventReporter {
  using EventReporter::fallbackTracker;
  using EventReporter::makeContentData;
  using EventReporter::makeContentDataFromAsset;
};

// Hands each request to a callable, which lets a test script an answer, no answer, an exception,
// or a further registration made during the request.
struct PageCounts final : EventReporterDataProviding {
  explicit PageCounts(std::function<std::optional<Number>()> theAnswer)
      : answer(std::move(theAnswer)) {}
  std::optional<Number> pageCountForPDFContentID(EventReporter& /*reporter*/,
                                                 const std::string& /*contentID*/) override {
    return answer();
  }
  std::function<std::optional<Number>()> answer;
};

// Reads the content ID itself as the name of a series type: "ordered" gives ordered, and an ID
// that names no type gives no value.
struct SeriesTypes final : LibraryAnalyticsDataProviding {
  std::optional<SeriesType> seriesType(const std::string& contentID) override {
    return fromRawValue<SeriesType>(contentID);
  }
};

class ReporterBase : public TrackerFixture {
 protected:
  // The provider would otherwise outlive the test and answer in the next one, which may expect
  // none.
  ~ReporterBase() override { EventReporter::setLibraryAnalyticsDataProvider(nullptr); }

  void addProvider(std::function<std::optional<Number>()> answer) {
    reporter.add(std::make_shared<PageCounts>(std::move(answer)));
  }

  OpenReporter reporter;
};

TEST_F(ReporterBase, TheFirstProviderThatAnswersGivesTheLength) {
  // With no provider registered, the length is left out of the JSON rather than written as zero.
  EXPECT_EQ(
      encodeJSON(reporter.makeContentData(*LMTracker::mock(), {.contentID = "b1"})),
      R"({"contentID":"b1","contentType":"unknown","contentPrivateID":"","contentUserID":""})");

  // Adds a provider while being asked, then gives no answer. The three below are already
  // registered by then, so the new one's 1 does not win.
  addProvider([&] {
    addProvider([] { return 1; });  // This would deadlock if providers were asked under the lock.
    return std::nullopt;
  });
  // A provider that throws counts as one without an answer, and the next is asked.
  addProvider([]() -> Number { throw std::runtime_error("host"); });
  // The first real answer wins and is truncated, so 300.9 gives a length of 300.
  addProvider([] { return 300.9; });
  addProvider([] {
    ADD_FAILURE() << "asked after the answer";
    return 2;
  });
  EXPECT_EQ(reporter.makeContentData(*tracker, {.contentID = "b1"}).contentLength, 300);
}

TEST_F(ReporterBase, AnAssetGivesItsTypeAndOwnership) {
  FakeAsset asset;
  const auto content = [&] { return reporter.makeContentDataFromAsset(*tracker, asset).value(); };
  EXPECT_EQ(encodeJSON(content()), sample::assetJSON.dump());

  std::string types;
  // The asset's own field is the loop variable, so each call to content() reads the next type. The
  // nine names run from -1 to 7: types 1 to 4 are book, TXT, PDF and FLA, 6 is audiobook, and the
  // rest are unknown.
  for (asset.type = -1; asset.type <= 7; ++asset.type) {
    types.append(rawValue(content().contentType)).append(" ");
  }
  EXPECT_EQ(types, "unknown unknown book TXT PDF FLA unknown audiobook unknown ");

  asset.fromStore = false;
  EXPECT_EQ(content().contentAcquisitionType, ContentAcquisitionType::nonStoreBought);
  // The asset is still not from the store, but without ownership the acquisition type is unknown
  // rather than nonStoreBought.
  asset.owned = false;
  EXPECT_EQ(content().contentAcquisitionType, ContentAcquisitionType::unknown);
}

TEST_F(ReporterBase, AnAssetIsAskedForItsOwnershipFirst) {
  struct Asset final : LMAssetPropertyProvider {
    bool isOwned() const override { return note("owned "); }
    bool isStoreAsset() const override { return note("store "); }
    std::optional<std::string> assetID() const override { return note("id ") ? "b1" : ""; }
    std::int64_t assetType() const override { return note("type") ? 1 : 0; }
    // Logs the question and returns true, so each getter can log and answer in one expression. The
    // log is mutable because the getters are const.
    bool note(const char* question) const {
      asked += question;
      return true;
    }
    mutable std::string asked;
  } asset;

  EXPECT_TRUE(reporter.makeContentDataFromAsset(*tracker, asset));
  EXPECT_EQ(asset.asked, "owned store id type");
}

TEST_F(ReporterBase, SeriesTypesComeFromTheLibraryProvider) {
  const auto code = [&](const char* contentID) {
    return runtime::send(runtime::unowned(reporter), "seriesTypeForContentID:", {contentID}).value;
  };
  // No provider is set yet, so even "ordered" gives 0; once there is one, it gives 2.
  EXPECT_EQ(code("ordered"), 0);

  // The provider may be set while another thread asks.
  std::jthread setter(
      [] { EventReporter::setLibraryAnalyticsDataProvider(std::make_shared<SeriesTypes>()); });
  // No value is the right answer both before and after the provider is set, so the check holds
  // whichever thread gets there first.
  EXPECT_EQ(reporter.seriesType("unknown"), std::nullopt);
  // From here on the provider is certain to be in place, which the checks below need.
  setter.join();

  EXPECT_EQ(reporter.seriesType("unknown"), std::nullopt);
  EXPECT_EQ(reporter.seriesType("unOrdered"), SeriesType::unOrdered);
  // An ID without a type and one of type "unknown" both give 0, so the code cannot tell them
  // apart.
  EXPECT_EQ(
      Array(
          {code("absent"), code("unknown"), code("nonSeries"), code("ordered"), code("unOrdered")}),
      Array({0, 0, 1, 2, 3}));
}

TEST_F(ReporterBase, TheFallbackTrackerNeedsEveryLinkAndAlwaysLogsItsFault) {
  application->showScreenWith(tracker);
  EXPECT_EQ(OpenReporter::fallbackTracker(), tracker);

  // A reference to the window's own slot, so assigning to it swaps the root screen in place.
  auto& rootScreen = application->window->rootViewController;
  // The order matters, as each step builds on the one before. The first two cast the root to
  // FakeScreen, so they must run before it is replaced, and the window goes last because
  // rootScreen refers into it.
  const std::function<void()> breakages[] = {
      [&] {
        dynamic_cast<FakeScreen&>(*rootScreen).presented = std::make_shared<ui::ViewController>();
      },
      [&] { dynamic_cast<FakeScreen&>(*rootScreen).presented = nullptr; },
      [&] { rootScreen = std::make_shared<ui::ViewController>(); },
      [&] { rootScreen = nullptr; },
      [&] { application->window = nullptr; },
  };
  for (const auto& breakage : breakages) {
    breakage();
    EXPECT_EQ(OpenReporter::fallbackTracker(), nullptr);
  }
  // Six faults for one successful lookup and five failed ones: the message is logged on every
  // call, whatever the result.
  EXPECT_THAT(log->lines("fault Lumetric.EventReporter: Fallback tracker should only be computed "
                         "on main thread for thread-safety"),
              testing::SizeIs(6));
}

}  // namespace
}  // namespace lumetric::test
