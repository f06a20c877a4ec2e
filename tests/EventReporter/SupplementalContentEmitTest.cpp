/*
 * Checks the event for viewing supplemental content through three forms that must agree: a direct
 * call with a view source, a direct call with a flag, and the selector. The shared library
 * provider knows one title as part of an ordered series and is cleared after each test. A second
 * test sends null arguments, first with no screen and then with one, to show the fallback and
 * which keys are left out.
 */
#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

constexpr auto selector =
    "emitViewSupplementalContentWithTracker:contentID:sourceIsAction:supplementalContentCount:";

struct OrderedLibrary final : LibraryAnalyticsDataProviding {
  std::optional<SeriesType> seriesType(const std::string& contentID) override {
    // The answer for other IDs is unknown and not an absent value, so the null test below also
    // shows that an unknown series type is left out of the record.
    return contentID == "a1" ? SeriesType::ordered : SeriesType::unknown;
  }
};

class SupplementalContentEmit : public EmitFixture {
 protected:
  SupplementalContentEmit() {
    EventReporter::setLibraryAnalyticsDataProvider(std::make_shared<OrderedLibrary>());
  }
  ~SupplementalContentEmit() override { EventReporter::setLibraryAnalyticsDataProvider(nullptr); }
};

TEST_F(SupplementalContentEmit, DescribesAStoreBoughtAudiobookInItsSeries) {
  for (const bool isAction : {true, false}) {
    // The flag form has to map true to the action menu and false to the table of contents, as the
    // enumerators here do.
    const ViewSource source = isAction ? ViewSource::actionMenu : ViewSource::toc;
    expectEmits(
        {.event = "ViewSupplementalContentEvent",
         .file = "EventReporter+ASC",
         .pushes = {"ViewSourceData", "ContentData"},
         .records = {{"contentData",
                      {{"contentID", "a1"},
                       {"contentType", "audiobook"},
                       {"contentPrivateID", "private-a1"},
                       {"contentUserID", "user-a1"},
                       {"contentAcquisitionType", "storeBought"},
                       {"supplementalContentCount", 3},
                       {"seriesType", "ordered"},
                       {"productionType", "unknown"}}},
                     {"viewSourceData", {{"viewSource", isAction ? "actionMenu" : "toc"}}}}},
        {[&] { reporter.emitViewSupplementalContent(tracker, "a1", source, 3); },
         [&] { reporter.emitViewSupplementalContent(tracker, "a1", isAction, 3); },
         [&] {
           send(selector, {tracker, "a1", isAction, 3});
         }});
  }
}

TEST_F(SupplementalContentEmit, FallsBackAndLeavesOutWhatIsAbsent) {
  // The same call is used twice, so the only difference between sending nothing and sending an
  // event is the screen shown in between.
  const Form withNulls = [&] { send(selector, {nullptr, nullptr, true, nullptr}); };
  expectNothingFrom({withNulls});

  application->showScreenWith(tracker);
  withNulls();
  const JSON content = onlyEvent().data["contentData"];
  // A null content ID still gives a contentID key, whereas the null count below removes its key
  // altogether.
  EXPECT_EQ(content["contentID"], "");
  EXPECT_FALSE(content.contains("supplementalContentCount"));
  EXPECT_FALSE(content.contains("seriesType"));
}

}  // namespace
}  // namespace lumetric::test
