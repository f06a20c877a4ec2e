#include "Demo/Options.h"

#include <stdexcept>

namespace reader {
namespace {

lumetric::URL webAddress(const std::string& text) {
  const auto url = lumetric::URL::parse(text);
  if (!url || (url->scheme() != "http" && url->scheme() != "https")) {
    throw std::invalid_argument("'" + text + "' is not an http or https address");
  }
  return *url;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    const auto value = [&] {
      if (next == arguments.end() || next->empty() || next->starts_with("--")) {
        throw std::invalid_argument(option + " needs a value");
      }
      return *next++;
    };

    if (option == "--help") {
      options.help = true;
    } else if (option == "--endpoint") {
      options.endpoint = webAddress(value());
    } else if (option == "--state") {
      options.state = value();
    } else {
      throw std::invalid_argument("unknown option '" + option + "'");
    }
  }
  return options;
}

}  // namespace reader
