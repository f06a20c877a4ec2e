/* Uses the installed library's C interface. scripts/check-package builds and runs it. */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <lumetric/Core/AnalyticsKeys.h>
#include <lumetric/Core/LMPrivateData.h>
#include <lumetric/Records/Engagement/LocationTypeStrings.h>
#include <lumetric/Records/LMRoundIntegerToSignificantFigures.h>
#include <lumetric/Records/UpSellKeys.h>
#include <lumetric/Version.h>

static int failures = 0;

static void expect(int holds, const char* what) {
  if (!holds) {
    fprintf(stderr, "from C, this is wrong: %s\n", what);
    ++failures;
  }
}

int main(void) {
  char* seed = LMGenerateSeed();
  char* pseudonym = LMObfuscateID("1234567", seed);
  expect(pseudonym != NULL && strlen(pseudonym) == 44, "the pseudonym");
  free(pseudonym);
  free(seed);

  expect(LMRoundIntegerToSignificantFigures(1450, 2) == 1500, "the rounding");
  expect(strcmp(LMPrivateAllKeys()[0], kLMPrivateAnalyticsID) == 0, "the private keys");
  expect(LMLog() != NULL, "the log");
  expect(strcmp(kLMEnvironment, "LMEnvironment") == 0, "the environment key");
  expect(strcmp(LMUpSellVariantKey, "upSellVariant") == 0, "the up-sell key");
  expect(strtod(LumetricVersionString, NULL) == LumetricVersionNumber, "the version");
  return failures;
}
