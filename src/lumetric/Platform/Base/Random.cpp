#include "lumetric/Platform/Base/Random.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>

namespace lumetric {
namespace {

std::mt19937_64& generator() {
  thread_local std::mt19937_64 generator = [] {
    std::random_device system;
    std::seed_seq seed{system(), system(), system(), system(), system(), system()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

std::string makeUUID() {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  constexpr std::size_t digitsPerDraw = 16;

  // "4" is the version and "y" the variant, 8 to B.
  std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  std::uint64_t bits = 0;
  std::size_t digits = 0;
  for (char& place : uuid) {
    if (place != 'x' && place != 'y') {
      continue;
    }
    bits = digits++ % digitsPerDraw == 0 ? generator()() : bits >> 4;
    place = hexDigits[place == 'x' ? bits % 16 : 8 + bits % 4];
  }
  return uuid;
}

double randomBetween(double bound, double otherBound) {
  return std::lerp(bound, otherBound, std::uniform_real_distribution(0.0, 1.0)(generator()));
}

}  // namespace lumetric
