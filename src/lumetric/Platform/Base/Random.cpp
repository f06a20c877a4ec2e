#include "lumetric/Platform/Base/Random.h"

#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>

namespace lumetric {
namespace {

/// The most that the system promises to give in one call.
constexpr std::size_t bufferBytes = 256;

thread_local std::array<std::uint64_t, bufferBytes / sizeof(std::uint64_t)> buffer;
thread_local std::size_t unused = 0;

void refill() {
  // A forked child must not draw what its parent will.
  [[maybe_unused]] static const int once = pthread_atfork(nullptr, nullptr, [] { unused = 0; });

  if (TEMP_FAILURE_RETRY(getrandom(buffer.data(), bufferBytes, 0)) != bufferBytes) {
    // A sandbox may forbid that call.
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> anyBits;
    std::generate(buffer.begin(), buffer.end(), [&] { return anyBits(device); });
  }
  unused = buffer.size();
}

std::uint64_t draw() {
  if (unused == 0) {
    refill();
  }
  return buffer[--unused];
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
    bits = digits++ % digitsPerDraw == 0 ? draw() : bits >> 4;
    place = hexDigits[place == 'x' ? bits % 16 : 8 + bits % 4];
  }
  return uuid;
}

double randomBetween(double bound, double otherBound) {
  return std::lerp(bound, otherBound, static_cast<double>(draw()) * 0x1p-64);
}

}  // namespace lumetric
