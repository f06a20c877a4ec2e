#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Support/Samples.h"
#include "Support/TrackerFixture.h"
#include "lumetric/EventReporter/EventReporter.h"
#include "lumetric/Platform/Runtime/Conversion.h"

namespace lumetric::test {

/// What an emit operation must do, in every one of its forms.
struct Emitted {
  std::string event;
  std::string file;                 ///< Of the pushes, within EventReporter/ and without ".cpp".
  std::vector<std::string> pushes;  ///< In order. Each is `onlyOnce`, unless it ends in " plain".
  JSON records;                     ///< The event's JSON without its "eventData".
};

/// For the tests of emit operations.
class EmitFixture : public TrackerFixture {
 protected:
  using Form = std::function<void()>;

  /// Calls each form in turn, and expects the same one event of it.
  void expectEmits(const Emitted& expected, const std::vector<Form>& forms);

  /// Calls each form in turn, and expects no event.
  void expectNothingFrom(const std::vector<Form>& forms);

  /// Sends a selector to the reporter, and expects `status` for it.
  void send(std::string_view selector,
            const Array& arguments,
            runtime::Status status = runtime::Status::ok);

  EventReporter reporter;
};

/// The result of an initialiser or a class method, which must succeed.
Value create(std::string_view className, std::string_view selector, const Array& arguments = {});

}  // namespace lumetric::test
