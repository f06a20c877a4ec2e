// Any text either fails with a CodingError, or decodes to something that encodes and reads back.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "catalogue/Vocabulary.h"
#include "lumetric/Platform/Coding/CodingError.h"

namespace {

using namespace lumetric;

std::vector<catalogue::Recode> everyType() {
  std::vector<catalogue::Recode> types;
  for (const auto* structures :
       {&catalogue::vocabulary().records, &catalogue::vocabulary().events}) {
    for (const auto& [name, structure] : *structures) {
      types.push_back(structure.recode);
    }
  }
  return types;
}

}  // namespace

/// The first byte picks the type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<catalogue::Recode> types = everyType();
  if (size == 0) {
    return 0;
  }
  const catalogue::Recode recode = types[data[0] % types.size()];

  std::string encoded;
  try {
    encoded = recode({reinterpret_cast<const char*>(data) + 1, size - 1});
  } catch (const CodingError&) {
    return 0;
  }
  if (recode(encoded) != encoded) {
    std::abort();
  }
  return 0;
}
