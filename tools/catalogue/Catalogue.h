#pragma once

#include <map>
#include <string>

namespace lumetric::catalogue {

/// The Markdown pages of docs/catalogue, by file name.
std::map<std::string, std::string> pages();

}  // namespace lumetric::catalogue
