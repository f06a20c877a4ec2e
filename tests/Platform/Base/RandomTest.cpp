#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

#include "lumetric/Platform/Base/Random.h"

namespace {

thread_local bool givesOnlyOnes = false;

}  // namespace

/// Stands in for the system's source, for the library too.
extern "C" ssize_t getrandom(void* bytes, std::size_t count, unsigned flags) {
  if (!givesOnlyOnes) {
    return syscall(SYS_getrandom, bytes, count, flags);
  }
  std::memset(bytes, 0xFF, count);
  return static_cast<ssize_t>(count);
}

namespace lumetric {
namespace {

TEST(Random, EveryDrawComesFromTheSystemsSource) {
  EXPECT_NE(makeUUID(), makeUUID());

  givesOnlyOnes = true;
  for (int buffered = 0; buffered < 1000; ++buffered) {
    static_cast<void>(makeUUID());
  }
  EXPECT_EQ(makeUUID(), "FFFFFFFF-FFFF-4FFF-BFFF-FFFFFFFFFFFF");
  EXPECT_EQ(randomBetween(-600, 600), 600);
  givesOnlyOnes = false;
}

}  // namespace
}  // namespace lumetric
