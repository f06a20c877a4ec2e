/*
 * Finds the interface of the preferred default route by reading the kernel's routing tables as
 * text. `flags` tries IPv4 first and turns to IPv6 only if that gave no interface; the interface's
 * name then decides whether `cellular` is added.
 */
#include "lumetric/Platform/Services/Network/Reachability.h"

#include <net/route.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lumetric/Platform/Base/Internal/DefaultService.h"

namespace lumetric {
namespace {

/// The columns of one of the kernel's tables.
struct Table {
  const char* file;
  std::size_t interface;
  std::size_t mask;  // All zeros for a default route.
  std::size_t flags;
  std::size_t metric;
};

// Rows with fewer words are skipped, which keeps the largest column index below, 9, within bounds.
constexpr std::size_t fewestColumns = 10;
constexpr Table ipv4 = {.file = "route", .interface = 0, .mask = 7, .flags = 3, .metric = 6};
constexpr Table ipv6 = {.file = "ipv6_route", .interface = 9, .mask = 1, .flags = 8, .metric = 5};

/// IPv4's metric is decimal, but keeps its order when read so.
std::uint64_t hexadecimal(const std::string& digits) {
  // Stays 0 if the text does not parse. A decimal 99 is read as 153 and 100 as 256, so the smaller
  // metric remains the smaller.
  std::uint64_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number, 16);
  return number;
}

std::optional<std::string> defaultInterface(const std::filesystem::path& tables,
                                            const Table& table) {
  // Not with `files::read`, which is for the library's own files, and makes them private.
  std::ifstream file(tables / table.file);
  if (!file) {
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  std::optional<std::string> best;
  std::uint64_t bestMetric = 0;

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    const std::vector<std::string> route(std::istream_iterator<std::string>(words), {});
    // A mask or prefix length with any character but 0 is no default route. The heading of IPv4's
    // table drops out here too, since its word in that column is not zeros.
    if (route.size() < fewestColumns ||
        route[table.mask].find_first_not_of('0') != std::string::npos) {
      continue;
    }
    // The route must be up and not rejecting: with both bits set, the masked value differs from
    // `RTF_UP`.
    const bool isUsable = (hexadecimal(route[table.flags]) & (RTF_UP | RTF_REJECT)) == RTF_UP;
    const std::uint64_t metric = hexadecimal(route[table.metric]);
    // The lowest metric wins, and on a tie the earlier line.
    if (isUsable && (!best || metric < bestMetric)) {
      best = route[table.interface];
      bestMetric = metric;
    }
  }
  return best;
}

}  // namespace

Reachability::Flags RoutingTableReachability::flags() const {
  for (const Table& table : {ipv4, ipv6}) {
    if (const std::optional<std::string> interface = defaultInterface(tables_, table)) {
      const bool isModem = interface->starts_with("ww") || interface->starts_with("rmnet");
      return isModem ? reachable | cellular : reachable;
    }
  }
  return 0;
}

services::Slot<Reachability>& Reachability::slot() {
  return services::slotWithDefault<Reachability, RoutingTableReachability>();
}

}  // namespace lumetric
