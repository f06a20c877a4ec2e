/*
 * Checks emit operations that can be called in several forms. For an expected event, each form
 * starts with a cleared log, and then the event and the logged pushes are compared with what
 * `Emitted` describes. `send` and `create` go through the runtime by selector and check the status
 * that comes back.
 */
#include "Support/EmitFixture.h"

namespace lumetric::test {
namespace {

// With the file "Issue", the push "A plain" becomes "A from EventReporter/Issue.cpp", and "A"
// becomes "A onlyOnce from EventReporter/Issue.cpp".
std::vector<std::string> expectedPushes(const Emitted& expected) {
  std::vector<std::string> lines;
  for (const std::string& push : expected.pushes) {
    const std::string record = push.substr(0, push.find(' '));
    const char* traits = push.ends_with(" plain") ? "" : " onlyOnce";
    lines.push_back(record + traits + " from EventReporter/" + expected.file + ".cpp");
  }
  return lines;
}

}  // namespace

void EmitFixture::expectEmits(const Emitted& expected, const std::vector<Form>& forms) {
  for (std::size_t index = 0; index < forms.size(); ++index) {
    SCOPED_TRACE(expected.event + ", form " + std::to_string(index + 1));
    // Settling comes before clearing, or lines that the previous form logs late could count for
    // this one.
    settle();
    log->clear();
    forms[index]();

    const SentEvent event = onlyEvent();
    EXPECT_EQ(event.name, expected.event);
    EXPECT_EQ(event.records(), expected.records);
    EXPECT_EQ(pushes(), expectedPushes(expected));
  }
}

void EmitFixture::expectNothingFrom(const std::vector<Form>& forms) {
  for (std::size_t index = 0; index < forms.size(); ++index) {
    forms[index]();
    EXPECT_THAT(events(), testing::IsEmpty()) << "form " << index + 1;
    EXPECT_THAT(log->lines("Could not make"), testing::IsEmpty()) << "form " << index + 1;
  }
}

void EmitFixture::send(std::string_view selector, const Array& arguments, runtime::Status status) {
  const runtime::Result result = runtime::send(runtime::unowned(reporter), selector, arguments);
  EXPECT_EQ(rawValue(result.status), rawValue(status)) << selector;
}

Value create(std::string_view className, std::string_view selector, const Array& arguments) {
  runtime::Result result = runtime::call(className, selector, arguments);
  EXPECT_EQ(rawValue(result.status), "ok") << className << ' ' << selector;
  return std::move(result.value);
}

}  // namespace lumetric::test
