#include "catalogue/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "catalogue/Vocabulary.h"

namespace lumetric::catalogue {
namespace {

constexpr std::string_view notice =
    "Printed from the declarations by `scripts/catalogue`; do not edit.\n";

constexpr std::string_view keyRules =
    "Keys are sent in the order of their table. An optional key without a value is left out, never "
    "sent as null.\n";

std::string link(std::string_view name, std::string_view page) {
  std::string anchor(name);
  std::transform(anchor.begin(), anchor.end(), anchor.begin(), [](unsigned char letter) {
    return std::tolower(letter);
  });
  return "[" + std::string(name) + "](" + std::string(page) + "#" + anchor + ")";
}

std::string typeOf(const Field& field) {
  std::string type(field.type);
  if (vocabulary().records.contains(field.type)) {
    type = link(field.type, "records.md");
  } else if (vocabulary().enums.contains(field.type)) {
    type = link(field.type, "enums.md");
  }
  return field.isArray ? "array of " + type : type;
}

std::string structurePage(std::string_view title,
                          const std::map<std::string_view, Structure>& structures) {
  std::ostringstream page;
  page << "# " << title << "\n\n" << notice << keyRules;
  for (const auto& [name, structure] : structures) {
    page << "\n## " << name << "\n\n| key | type | |\n|---|---|---|\n";
    for (const Field& field : structure.fields) {
      page << "| `" << field.key << "` | " << typeOf(field) << " | "
           << (field.isOptional ? "optional" : "required") << " |\n";
    }
  }
  return page.str();
}

std::string enumPage() {
  std::ostringstream page;
  page << "# Enums\n\n" << notice << "Each case is shown as the JSON that is sent for it.\n";
  for (const auto& [name, enumeration] : vocabulary().enums) {
    page << "\n## " << name << "\n\n";
    for (const std::string& encoded : enumeration.encodedCases) {
      page << "- `" << encoded << "`\n";
    }
  }
  return page.str();
}

}  // namespace

std::map<std::string, std::string> pages() {
  return {{"events.md", structurePage("Events", vocabulary().events)},
          {"records.md", structurePage("Records", vocabulary().records)},
          {"enums.md", enumPage()}};
}

}  // namespace lumetric::catalogue
