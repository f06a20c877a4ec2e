#include <stdexcept>

#include "Support/ViewFixture.h"
#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/PageData.h"

namespace lumetric::test {

/// A record of the host's own that needs a size.
struct TileData {
  double width;

  [[nodiscard]] TileData updating(std::string_view id, const SizeProviding& provider) const {
    return {provider.size(id).value_or(ui::Size{width, 0}).width};
  }
};

struct StackedEvent {
  LUMETRIC_EVENT(optional(SectionData, sectionData),
                 optional(TileData, tileData),
                 required(EventData, eventData));
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::View;

const PageData page{"p1", "store"};

class DataStacksTest : public ViewFixture {
 protected:
  /// A stack's sections by their names, and its other records by their types.
  static std::vector<std::string> stack(const ui::ViewHandle& view, const DataStackID& id) {
    std::vector<std::string> names;
    for (const StackRecord& each : TallykitData{id}.wrappedValue(view.environment())) {
      const auto* section = each.as<SectionData>();
      names.emplace_back(section ? section->name : each.record().typeName());
    }
    return names;
  }

  JSON submitted(const DataStacks& stacks, const SizeProviding* provider) {
    tracker->transaction([&](tallykit::AccessTracker& access) {
      pushDataStackRecords(stacks, provider, access);
      access.submit<StackedEvent>();
    });
    return onlyEvent().data;
  }
};

TEST_F(DataStacksTest, PresentRecordsFollowThoseOfTheOuterViews) {
  const std::optional<SectionData> absent;
  const View cell = View("cell") | tallykitData({absent, sectionNamed("B"), page}, "shelf") |
                    tallykitData(std::optional(sectionNamed("C")), "Shelf");
  const View bare = View("bare") | tallykitData(absent, "empty") | tallykitData({}, "empty");
  tree.update(View("page", {cell, bare}) | tallykitData(sectionNamed("A"), "shelf"));

  EXPECT_THAT(stack(tree.root()["cell"], "shelf"), ElementsAre("A", "B", "PageData"));
  EXPECT_THAT(stack(tree.root()["cell"], "Shelf"), ElementsAre("C"));
  EXPECT_THAT(stack(tree.root()["bare"], "empty"), IsEmpty());
  EXPECT_THAT(tree.root()["bare"].environment()[env::_dataStack].entries(), testing::SizeIs(1));
}

TEST_F(DataStacksTest, ATransformChangesTheFirstRecordOfItsTypeBelowItself) {
  const auto marking = [](const DataStackID& id) {
    return transformTallykitData<SectionData>(id, [](SectionData& each) { each.name += "!"; });
  };
  tree.update(View("page", {View("cell") | marking("shelf") | marking("page") | marking("none")}) |
              tallykitData({page, sectionNamed("A"), sectionNamed("B")}, "shelf") |
              tallykitData(page, "page") | tallykitData(sectionNamed("C"), "other"));

  EXPECT_THAT(stack(tree.root()["cell"], "shelf"), ElementsAre("PageData", "A!", "B"));
  EXPECT_THAT(stack(tree.root()["cell"], "other"), ElementsAre("C"));
  EXPECT_THAT(stack(tree.root(), "shelf"), ElementsAre("PageData", "A", "B"));
}

TEST_F(DataStacksTest, AnInnerRecordWinsWhicheverStackItIsIn) {
  for (const auto& [outer, inner] : {std::pair{"a", "a"}, {"a", "b"}, {"b", "a"}}) {
    tree.update(View("cell") | tallykitData(page, outer) |
                tallykitData(sectionNamed("inner"), inner) |
                tallykitData(sectionNamed("outer"), outer));
    const JSON data = submitted(tree.root().environment()[env::_dataStack], nullptr);
    EXPECT_EQ(data["sectionData"]["name"], "inner") << outer << inner;
  }
}

TEST_F(DataStacksTest, RecordsThatNeedASizeGetThatOfTheirStack) {
  const DataStacks stacks{{"shelf", {page, sectionNamed("A")}}, {"tile", {TileData{1}}}};
  sizes->known = {{"tile", {40, 60}}};
  EXPECT_EQ(submitted(stacks, sizes.get())["sectionData"]["cellSize"], "none");
  EXPECT_THAT(pushes(),
              ElementsAre("PageData onlyOnce from Views/DataViewModifier.cpp",
                          "SectionData onlyOnce from Views/DataViewModifier.cpp",
                          "TileData onlyOnce from Views/DataViewModifier.cpp"));

  sizes->known["shelf"] = {320, 180};
  const JSON sized = submitted(stacks, sizes.get());
  EXPECT_EQ(sized["sectionData"]["cellSize"], "320.0,180.0");
  EXPECT_EQ(sized["tileData"]["width"], 40);
  EXPECT_EQ(submitted(stacks, nullptr)["tileData"]["width"], 1);
}

TEST_F(DataStacksTest, AProviderThatThrowsCostsOnlyTheSize) {
  struct Failing final : SizeProviding {
    std::optional<ui::Size> size(std::string_view) const override {
      throw std::runtime_error("host");
    }
  };
  const Failing provider;
  EXPECT_EQ(submitted({{"shelf", {sectionNamed("A")}}}, &provider)["sectionData"]["cellSize"],
            "none");
}

}  // namespace
}  // namespace lumetric::test
