#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "lumetric/Records/ContentExposureData.h"
#include "lumetric/Records/SectionData.h"

namespace lumetric {
namespace {

/// The shortest decimal text that reads back as `length`, with ".0" after a whole number.
std::string describe(double length) {
  std::array<char, 400> digits{};  // Room for any double, written out in full.
  char* end = std::to_chars(digits.begin(), digits.end(), length, std::chars_format::fixed).ptr;
  const std::string text(digits.data(), end);
  return std::isfinite(length) && text.find('.') == std::string::npos ? text + ".0" : text;
}

std::string cellSizeText(double width, double height) {
  return describe(width) + "," + describe(height);
}

}  // namespace

SectionData SectionData::updating(std::string_view identifier,
                                  const SizeProviding& provider) const {
  SectionData updated = *this;
  if (const auto size = provider.size(identifier)) {
    // Halves go to the even neighbour.
    updated.cellSize = cellSizeText(std::nearbyint(size->width), std::nearbyint(size->height));
  }
  return updated;
}

ContentExposureData ContentExposureData::updating(std::string_view identifier,
                                                  const SizeProviding& provider) const {
  ContentExposureData updated = *this;
  if (const auto size = provider.size(identifier)) {
    updated.cellSize = cellSizeText(size->width, size->height);
  }
  return updated;
}

}  // namespace lumetric
