#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

using leaftools::LTAccountsDidChangeReason;
using leaftools::LTAccountsType;

class AccountEmit : public EmitFixture {
 protected:
  std::vector<Form> forms(std::uint64_t type, std::uint64_t reason) {
    return {[=, this] {
              reporter.emitAccountDidChangeEvent(
                  *tracker, LTAccountsType{type}, LTAccountsDidChangeReason{reason});
            },
            [=, this] {
              send("emitAccountDidChangeEventWithTracker:type:reason:", {tracker, type, reason});
            }};
  }

  static JSON account(const char* action, const char* type) {
    return {{"accountData", {{"accountUserAction", action}, {"accountType", type}}}};
  }
};

TEST_F(AccountEmit, ReportsSigningInAndOut) {
  const auto expect = [&](std::uint64_t type, std::uint64_t reason, const JSON& records) {
    expectEmits({"AccountEvent", "EventReporter", {"AccountData"}, records}, forms(type, reason));
  };
  expect(1, 100, account("logIn", "vendora"));
  expect(2, 101, account("logOut", "nimbix"));
  expect(0, 100, account("logIn", "unknown"));
  expect(3, 101, account("logOut", "unknown"));
}

TEST_F(AccountEmit, ASwitchIsASignOutAndThenASignIn) {
  for (const Form& form : forms(2, 102)) {
    form();
    const auto sent = events();
    ASSERT_THAT(sent, testing::SizeIs(2));
    EXPECT_EQ(sent[0].records(), account("logOut", "nimbix"));
    EXPECT_EQ(sent[1].records(), account("logIn", "nimbix"));
  }
}

TEST_F(AccountEmit, IgnoresOtherReasons) {
  for (const std::uint64_t reason : {0, 99, 103}) {
    expectNothingFrom(forms(1, reason));
  }
}

}  // namespace
}  // namespace lumetric::test
