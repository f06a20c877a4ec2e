#include <duktape.h>

#include <ctime>

#include "Support/ControllerFixture.h"
#include "Support/TrackerFixture.h"
#include "lumetric/Duktape.h"
#include "lumetric/Records/PageData.h"

namespace lumetric::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::int64_t start = TestClock::startMilliseconds;

struct ScriptHeap {
  /// The script's result as text. It must not throw.
  std::string run(const std::string& source) {
    const bool threw = duk_peval_string(heap.get(), source.c_str()) != 0;
    std::string result = duk_safe_to_string(heap.get(), -1);
    duk_pop(heap.get());
    EXPECT_FALSE(threw) << result;
    return result;
  }

  std::unique_ptr<duk_context, void (*)(duk_context*)> heap{duk_create_heap_default(),
                                                            duk_destroy_heap};
};

class Script : public TrackerFixture, public ScriptHeap {
 protected:
  Script() {
    EXPECT_TRUE(duktape::expose(heap.get(), "tracker", tracker));
    run("var start = " + std::to_string(start) + R"(;
        var page = {pageData: {type: 'PageData', required: true}};)");
  }
};

TEST_F(Script, PushesTimesAndSubmits) {
  run(R"(
    tracker.pushRawDataEventWithNameData('PageData', {
      pageType: 'café \ud83d\udcda', count: 100000, ratio: 0.5, tags: [true, null],
      seen: new Date(5), skipped: undefined, method: function () {}}, []);
    tracker.timeRawEvent('PageViewEvent', page, new Date(start + 1000));
    tracker.submitRawEventEndTime('PageViewEvent', page, new Date(start + 3500));)");

  const SentEvent event = onlyEvent();
  EXPECT_EQ(event.name, "PageViewEvent");
  EXPECT_EQ(event.records().dump(),
            R"({"pageData":{"count":100000,"pageType":"café 📚","ratio":0.5,"seen":5,)"
            R"("tags":[true,null]},"timedData":{"startTime":1000000001000,"duration":2500}})");
  EXPECT_EQ(event.data["eventData"]["timestamp"], start + 3500);
  EXPECT_THAT(log->lines("Pushed"),
              ElementsAre("debug Tallykit: Pushed PageData from JavaScript:0"));
  EXPECT_THAT(log->lines("Analytics:"),
              ElementsAre("info Lumetric.AnalyticsController: Analytics: Timing <private> with "
                          "startTime: 1000000001000.000000",
                          "info Lumetric.AnalyticsController: Analytics: Submitting <private> with "
                          "endTime: 1000000003500.000000"));
}

TEST_F(Script, SeesOnlyWhatTheProtocolLists) {
  EXPECT_EQ(run("Object.getOwnPropertyNames(tracker).sort().join()"),
            "name,optedIn,path,popRawDataEventWithName,pushRawDataEventWithNameData,submitRawEvent,"
            "submitRawEventEndTime,submitRawEventOnlyIfTimed,timeRawEvent");
  EXPECT_EQ(run("tracker.name = 'other'; [tracker.name, tracker.path, tracker.optedIn].join()"),
            "Screen,Screen,true");
}

TEST_F(Script, SharesRecordsWithNativeCodeAndHonoursExactTraits) {
  root->push(PageData{std::nullopt, "native"});
  run(R"(
    function push(type, traits) {
      tracker.pushRawDataEventWithNameData('PageData', {pageType: type}, traits);
    }
    push('replaced');
    push('standing', ['unique']);
    push('once', ['onlyOnce', 'Unique', 7]);
    tracker.submitRawEvent('E', page);
    tracker.submitRawEvent('E', page);
    tracker.popRawDataEventWithName('PageData');
    tracker.submitRawEvent('E', page);)");

  std::vector<std::string> pageTypes;
  for (const SentEvent& event : events()) {
    pageTypes.push_back(event.data["pageData"]["pageType"]);
  }
  EXPECT_THAT(pageTypes, ElementsAre("once", "standing", "native"));
}

TEST_F(Script, OnlyTheBooleanTrueMakesAPropertyRequired) {
  run(R"(tracker.submitRawEvent('Sent', {a: {required: 1}, b: {required: 'true', type: 5}, c: {}});
         tracker.submitRawEvent('Failed', page);)");
  EXPECT_EQ(onlyEvent().name, "Sent");
  EXPECT_THAT(log->lines("Could not make"), SizeIs(1));
}

TEST_F(Script, AStartBeforeTheSessionIsRaisedToIt) {
  delegate->startTime = TestClock::start;
  for (const auto& [given, warnings] : {std::pair("start", 0), std::pair("start - 1000", 1)}) {
    run("tracker.timeRawEvent('E', {}, new Date(" + std::string(given) + "));" +
        "tracker.submitRawEventOnlyIfTimed('E', {}, true)");
    EXPECT_EQ(onlyEvent().data["timedData"]["startTime"], start);
    EXPECT_THAT(log->lines("earlier than the sessionStartTime."), SizeIs(warnings));
  }
}

TEST_F(Script, ATimeThatIsNoDateCountsAsNone) {
  for (const std::string time : {"5",
                                 "'2020'",
                                 "undefined",
                                 "new Date(NaN)",
                                 "{getTime: Math.random}",
                                 "new Number(5)",
                                 "Object.create(new Date(5))"}) {
    run("tracker.timeRawEvent('E', {}, " + time + "); tracker.submitRawEventEndTime('E', {}, " +
        time + ")");
    EXPECT_EQ(onlyEvent().data["timedData"], JSON({{"startTime", start}, {"duration", 0}})) << time;
  }
  EXPECT_THAT(log->lines("Analytics:"), IsEmpty());
}

TEST_F(Script, UnusableCallsDoNothing) {
  run(R"(
    var cyclic = {}; cyclic.a = cyclic; cyclic.b = cyclic;
    var deep = {}; for (var i = 0; i < 100000; i++) deep = {a: deep};
    var wide = {}; for (i = 0; i < 60; i++) wide = {a: wide, b: wide};
    var sparse = {a: {b: new Array(4000000000)}};
    var throwing = {get a() { throw new Error('no'); }};
    var trap = new Proxy({}, {ownKeys: function () { throw 1; }});

    [cyclic, deep, wide, sparse, throwing, trap, undefined, null, 7, 'text', []].forEach(function (bad) {
      tracker.pushRawDataEventWithNameData('PageData', bad, []);
      tracker.timeRawEvent('E', bad);
      tracker.submitRawEvent('E', bad);
    });
    tracker.timeRawEvent('E', {a: 'not a dictionary'});
    tracker.timeRawEvent(7, {});
    tracker.submitRawEvent();
    tracker.submitRawEvent(Symbol('E'), {});
    tracker.pushRawDataEventWithNameData(undefined, {});
    tracker.popRawDataEventWithName({});
    tracker.submitRawEventOnlyIfTimed('E', {}, true);)");

  EXPECT_THAT(events(), IsEmpty());
  EXPECT_THAT(pushes(), IsEmpty());
}

TEST_F(Script, AnOversizedArgumentIsRefusedBeforeItIsGoneThrough) {
  run(R"(function hiddenKeys() {
           var object = {};
           for (var i = 0; i < 1000; i++) Object.defineProperty(object, 'key' + i, {});
           return Array.apply(null, new Array(1000)).map(function () { return object; });
         })");
  for (const std::string large :
       {"new Uint8Array(4e6)", "new String('x'.repeat(4e6))", "'x'.repeat(1e8)", "hiddenKeys()"}) {
    run("var record = {a: " + large + "}");
    const std::clock_t before = std::clock();
    run("tracker.pushRawDataEventWithNameData('PageData', record, [])");
    // Refusing takes a millisecond of the processor's time, and going through takes seconds.
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 10) << large;
    EXPECT_THAT(pushes(), IsEmpty()) << large;
  }

  run(R"(tracker.pushRawDataEventWithNameData('PageData', {a: new Uint8Array([7])}, []);
         tracker.submitRawEvent('E', page);)");
  EXPECT_EQ(onlyEvent().records().dump(), R"({"pageData":{"a":{"0":7}}})");
}

TEST_F(Script, TricksCannotCrashTheHost) {
  run(R"(
    var reentrant = {get a() { tracker.submitRawEvent('Nested', reentrant); return {}; }};
    tracker.submitRawEvent('Nested', reentrant);

    var submit = tracker.submitRawEvent;
    Duktape.fin(submit, function () { submit('AtTheEnd', {}); });
    var lingering = {};
    Duktape.fin(lingering, function () { submit('AtTheEnd', {}); });
    submit.call(Object.create(submit), 'Detached', {});
    tracker.submitRawEventEndTime('Far', {}, new Date(8.64e15));)");
  std::vector<std::string> names;
  for (const SentEvent& event : events()) {
    names.push_back(event.name);
  }
  EXPECT_THAT(names, testing::IsSupersetOf({"Nested", "Detached", "Far"}));

  heap.reset();
  EXPECT_EQ(tracker.use_count(), 1);
}

/// A page that has had the run of its heap before it is given a tracker, and again after.
class HostilePage : public TrackerFixture {
 protected:
  /// Whatever the page has done, a correct call works, and the heap lets go of the tracker.
  void expectHarmless(const std::string& trick) {
    for (const bool isFirst : {true, false}) {
      SCOPED_TRACE(trick + (isFirst ? " before the export" : " after the export"));
      ScriptHeap page;
      page.run("var date = new Date(5), errors = 0;" + (isFirst ? trick : ""));
      ASSERT_TRUE(duktape::expose(page.heap.get(), "tracker", tracker));
      page.run(isFirst ? "" : trick);
      page.run(R"(tracker.pushRawDataEventWithNameData('A', {date: date, list: [{}]}, ['onlyOnce']);
                  tracker.submitRawEvent('E', {a: {type: 'A'}});)");

      EXPECT_EQ(onlyEvent().records().dump(), R"({"a":{"date":5,"list":[{}]}})");
      EXPECT_EQ(page.run("errors"), "0");
      page.heap.reset();
      EXPECT_EQ(tracker.use_count(), 1);
    }
  }
};

TEST_F(HostilePage, GainsNothingByAnInheritedFinalizer) {
  for (const std::string prototype : {"Function.prototype", "Object.prototype"}) {
    expectHarmless("var prototype = " + prototype + R"(;
      var forged = {table: Duktape.Pointer('A'.repeat(200))};
      function attack(victim) {
        if (typeof victim == 'function' && !victim.name && !victim.prototype) victim(forged);
      }
      Duktape.fin(prototype, attack);)");
  }
}

TEST_F(HostilePage, CannotInterceptTheExport) {
  expectHarmless("Object.defineProperty(Object.prototype, 'tracker', {set: function () {}})");
  expectHarmless("var tracker");

  ScriptHeap frozen;
  frozen.run("Object.freeze(this)");
  EXPECT_FALSE(duktape::expose(frozen.heap.get(), "tracker", tracker));
}

TEST_F(HostilePage, CannotReachAnotherExportWithAForgedHiddenKey) {
  ScriptHeap page;
  if (page.run("typeof CBOR") == "undefined") {
    GTEST_SKIP() << "This Duktape has no decoder that lets ill-formed text through";
  }
  duk_push_thread_new_globalenv(page.heap.get());
  ASSERT_TRUE(duktape::expose(duk_get_context(page.heap.get(), -1), "trusted", root));

  page.run(R"(var bytes = Duktape.dec('hex', '6820ff' + Duktape.enc('hex', 'object'));
              var key = CBOR.decode(bytes).slice(1);
              Object.defineProperty(Function.prototype, key,
                                    {get: function () { return 0; }, set: function () {}});)");
  ASSERT_TRUE(duktape::expose(page.heap.get(), "tracker", tracker));
  EXPECT_EQ(page.run("tracker.name"), "Screen");
  EXPECT_EQ(page.run(R"(var getter = Object.getOwnPropertyDescriptor(tracker, 'name').get;
                        try { Object.defineProperty(getter, key, {value: 0}); } catch (refusal) {}
                        tracker.name)"),
            "Screen");
}

TEST_F(HostilePage, MayReplaceBuiltInsAndWatchForErrors) {
  for (const char* trick :
       {"Date.prototype.getTime = function () { return 1; }",
        "Date.prototype.getTime = Date.prototype.valueOf = function () { throw 1; }",
        "Date = function () {}",
        "delete this.Date",
        "Object.setPrototypeOf(date, null)",
        "Object.prototype[Symbol.toStringTag] = 'Date'",
        "Object.defineProperty(Object.prototype, 'class', {value: 6})",
        "Duktape.errCreate = function (error) { ++errors; return error; }",
        "Duktape.errThrow = function (error) { ++errors; return error; }"}) {
    expectHarmless(trick);
  }
}

struct ScriptedController : ControllerFixture, ScriptHeap {};

TEST_F(ScriptedController, GivesItsTrackerOnceStartedAndTakesUserExperiences) {
  ASSERT_TRUE(duktape::expose(heap.get(), "analytics", controller));
  EXPECT_EQ(run("Object.getOwnPropertyNames(analytics).sort().join()"),
            "appendUserExperience,applicationTracker");
  EXPECT_EQ(run("analytics.applicationTracker"), "undefined");

  launch();
  run("analytics.appendUserExperience('tour_2'); analytics.appendUserExperience(null);");
  startSession();
  run("analytics.applicationTracker.submitRawEvent('FromScript', {});");
  endSession();

  DeliveredEvent event = delivered().at(0);
  EXPECT_EQ(event.name, "FromScript");
  EXPECT_EQ(event.context["userData"]["userExperience"], JSON::array({"tour_2", ""}));
}

}  // namespace
}  // namespace lumetric::test
