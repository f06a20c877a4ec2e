#include <gmock/gmock.h>

#include "lumetric/Records/SharedRecords.h"

namespace lumetric::test {
namespace {

struct OneSize final : SizeProviding {
  explicit OneSize(ui::Size theSize) : known(theSize) {}
  std::optional<ui::Size> size(std::string_view identifier) const override {
    return identifier == "cell" ? std::optional(known) : std::nullopt;
  }
  ui::Size known;
};

TEST(Coarsening, RoundsHalvesAwayFromZeroAndSaturates) {
  const struct {
    std::int64_t value, figures, rounded;
  } cases[] = {{0, 2, 0},
               {-99, 2, -99},
               {104, 2, 100},
               {105, 2, 110},
               {995, 2, 1000},
               {1449, 2, 1400},
               {-1450, 2, -1500},
               {149, 1, 100},
               {4, 0, 0},
               {5, 0, 10},
               {149, -1, 0},
               {500, 0, 1000},
               {INT64_MIN, 2, INT64_MIN},
               {INT64_MAX, 0, INT64_MAX},
               {INT64_MAX, 18, INT64_MAX},
               {123, INT64_MAX, 123}};
  for (const auto& each : cases) {
    EXPECT_EQ(LMRoundIntegerToSignificantFigures(each.value, each.figures), each.rounded)
        << each.value << " to " << each.figures;
  }

  EXPECT_EQ(SingleCollectionData::data(1250, "c").collectionItemCount, 1300);
  EXPECT_EQ(SingleCollectionData::data(2'150'000'000, "c").collectionItemCount, 2'100'000'000);
  EXPECT_EQ(SingleCollectionData::data(INT64_MIN, "c").collectionItemCount, -2'100'000'000);
}

TEST(CellSize, IsRoundedForASectionButNotForContent) {
  SectionData section{};
  section.cellSize = "earlier";
  EXPECT_EQ(section.updating("cell", OneSize({390.4, 120.5})).cellSize, "390.0,120.0");
  EXPECT_EQ(section.updating("cell", OneSize({100'000, 121.5})).cellSize, "100000.0,122.0");
  EXPECT_EQ(section.updating("other", OneSize({1, 1})).cellSize, "earlier");
  EXPECT_EQ(ContentExposureData().updating("cell", OneSize({-320, 180.5})).cellSize,
            "-320.0,180.5");
}

TEST(SeriesData, ComparesOnlyTheSeriesAndTheUsersPlaceInIt) {
  const SeriesData series{1, ContentType::book, 3, {}, {}, {}, {}};
  EXPECT_EQ(series, (SeriesData{1, ContentType::PDF, 9, {}, SeriesType::ordered, {}, "9"}));
  EXPECT_NE(series, (SeriesData{2, ContentType::book, 3, {}, {}, {}, {}}));
  EXPECT_NE(series, (SeriesData{1, ContentType::book, 3, SeriesUserStatus::unknown, {}, {}, {}}));
  EXPECT_NE(series,
            (SeriesData{1, ContentType::book, 3, {}, {}, SeriesUserSubStatus::unknown, {}}));
}

}  // namespace
}  // namespace lumetric::test
