#include <gmock/gmock.h>

#include <string>

#include "lumetric/Platform/UI/Subject.h"

namespace lumetric::ui {
namespace {

TEST(Subject, SubscribersMayComeAndGoDuringASend) {
  const PassthroughSubject<int> subject;
  std::vector<std::string> received;
  const auto subscribe = [&](const std::string& name) {
    return subject.publisher().sink(
        [&received, name](int value) { received.push_back(name + std::to_string(value)); });
  };

  Subscription first;
  Subscription second;
  first = subject.publisher().sink([&](int) {
    first = {};
    second = subscribe("newcomer ");
  });
  second = subscribe("cancelled ");
  const Subscription third = subscribe("steady ");

  subject.send(1);
  subject.send(2);
  EXPECT_THAT(received, testing::ElementsAre("steady 1", "steady 2", "newcomer 2"));
}

}  // namespace
}  // namespace lumetric::ui
