// Whatever a script passes to a tracker, no call throws and every event is valid JSON.
//
// The input is not script text, which could loop for ever. It steers a fixed script that builds
// arguments of every kind, shared and cyclic ones too, and makes the calls.

#include <duktape.h>

#include <cstdint>
#include <cstdlib>

#include "lumetric/Core/LMTracker.h"
#include "lumetric/Duktape.h"
#include "lumetric/Platform/Base/Log.h"
#include "lumetric/Platform/Coding/Decoder.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"

namespace {

using namespace lumetric;

// Each choice consumes input bytes: a lone byte 8 picks method 8 % 6 = 2, submitRawEventEndTime.
// Once the input runs out, byte() gives 0, so value() takes its first choice and yields undefined
// and several() does nothing; this is what ends the recursion. Objects and arrays enter made
// before they are filled, so a later pick(made) can place one inside itself. text() can produce
// unpaired surrogates, such as 0xD800 from the bytes 216 and 0. The getter that runs call()
// re-enters the tracker while an argument is still being read.
constexpr const char* driver = R"((function (input) {
  var position = 0, made = [];
  function byte() { return position < input.length ? input[position++] : 0; }
  function pick(choices) { return choices[byte() % choices.length]; }
  function several(action) { for (var count = byte() % 4; count > 0; count--) action(); }

  function word() {
    return pick(['A', 'B', '', 'type', 'required', 'onlyOnce', 'unique', 'eventData', 'timedData',
                 'EventData', 'TimedData', '__proto__']);
  }
  function text() {
    var result = '';
    several(function () { result += String.fromCharCode(byte() * 256 + byte()); });
    return result;
  }
  function number() { return pick([byte(), -0, 0.1, 1e300, -8.64e15, 8.64e15, NaN, Infinity]); }
  function object() {
    var result = {};
    made.push(result);
    several(function () {
      Object.defineProperty(result, pick([word, text])(),
                            {value: value(), enumerable: true, configurable: true});
    });
    return result;
  }
  function array() {
    var result = [];
    made.push(result);
    several(function () { result.push(value()); });
    return result;
  }
  function value() {
    return pick([
      function () { return pick([undefined, null, true, false, Math.abs, Symbol(), input]); },
      word, text, number, object, array,
      function () { return new Date(number()); },
      function () { return pick(made); },
      function () { return {a: {type: word(), required: byte() > 200}}; },
      function () { return {get a() { throw 1; }}; },
      function () { return {get a() { call(); return {}; }}; },
      function () { return new Proxy(object(), {get: value}); }])();
  }
  function call() {
    var method = pick(['timeRawEvent', 'submitRawEvent', 'submitRawEventEndTime',
                       'submitRawEventOnlyIfTimed', 'pushRawDataEventWithNameData',
                       'popRawDataEventWithName']);
    tracker[method](value(), value(), value());
  }
  while (position < input.length) call();
}))";

// Each event has to parse as JSON and give eventData.eventID as a string. A CodingError from
// either step aborts on the spot, so the result does not depend on how the caller treats
// exceptions.
struct CheckEvents final : tallykit::EventProcessorType {
  void process(const tallykit::ProcessEvent& event) override {
    try {
      const Value tree = coding::parseJSON(event.json);
      (void)coding::Decoder(tree).member("eventData").member("eventID").string();
    } catch (const CodingError&) {
      std::abort();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Log::setLevel(LogLevel::fault);
  auto& queue = tallykit::AccessQueue::background();
  const tallykit::SessionManager manager(queue, {.options = {true}});
  // Added before the script runs, so that the check is in place for its first event.
  manager.processorManager().add(std::make_shared<CheckEvents>());

  duk_context* context = duk_create_heap_default();
  const std::weak_ptr<TrackerSessionOperationDelegate> noDelegate;
  duktape::expose(context, "tracker", std::make_shared<LMTracker>(manager.tracker(), noDelegate));

  // Evaluating the text only leaves the function on the stack; the buffer pushed next becomes its
  // one argument, input.
  duk_eval_string(context, driver);
  std::copy_n(data, size, static_cast<std::uint8_t*>(duk_push_fixed_buffer(context, size)));
  // The driver catches nothing, so an exception that escapes a tracker call ends up here. Its own
  // throwing getters run only while an argument is read, and readArgument turns that failure into
  // null.
  if (duk_pcall(context, 1) != DUK_EXEC_SUCCESS) {
    std::abort();
  }
  duk_destroy_heap(context);
  // Waits for the work already queued, so that this input's events are checked before the manager
  // goes away.
  queue.sync([] {});
  return 0;
}
