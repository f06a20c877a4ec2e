/*
 * Runs the library against a local collector and plays the host around it. The fixture wires a
 * controller to one `ControllerHost`, `launch` starts the app manager and the controller, and a
 * session then lasts from taking `session` to releasing it. The host answers from `answers` and
 * passes what it is told through `hear`. `delivered` flushes and reads back what reached the
 * collector.
 */
#include "Support/ControllerFixture.h"

#include "lumetric/Platform/Base/Bundle.h"
#include "lumetric/Platform/Services/Leaftools/LTBag.h"

namespace lumetric::test {

Value ControllerHost::analyticsSessionData(const std::string& key) {
  return answers.contains(key) ? answers.at(key) : Value();
}

// Configuration and session data share `answers`, so a key can't have a different value for each.
Value ControllerHost::analyticsControllerConfiguration(const std::string& key) {
  return analyticsSessionData(key);
}

void ControllerHost::setUserID(std::optional<std::string> userID) {
  if (onCall) {
    // Goes to `onCall` but not to the log, while `userID` still gives the old value. "setUserID"
    // follows when the new one is in place.
    onCall("willSetUserID");
  }
  userID_.set(std::move(userID));
  hear("setUserID");
}

void ControllerHost::hear(std::string_view call) const {
  if (onCall) {
    onCall(call);
  }
  Log("Host").info("%s", Public{call});
}

ControllerFixture::ControllerFixture() {
  setMainBundle({.identifier = "org.example.host", .shortVersion = "4.2", .version = "17"});
  leaftools::setTallykitURL(URL::parse(server.url()).value());

  host->processors = {processor};
  controller = AnalyticsController::create();
  controller->setDelegate(host);
  controller->setConfigurationProvider(host);
  controller->setUserConfiguration(host);
}

ControllerFixture::~ControllerFixture() {
  if (controller) {
    // Taken away before the session ends, so that the host isn't told of an end that belongs to
    // the teardown.
    controller->setDelegate(nullptr);
    controller->setUserConfiguration(nullptr);
    endSession();
  }
  EXPECT_TRUE(becomesReady(AppManager::shared().flush()));
  settle();
}

void ControllerFixture::launch() {
  AppManager::shared().startAppSession(group, /*enableUploads=*/true);
  // From here on the address is known, and no flush goes looking for the production server.
  EXPECT_TRUE(becomesReady(AppManager::shared().flush()));
  controller->start();
}

void ControllerFixture::startSession() {
  session = controller->newSessionAssertion();
  // Shared with the block, so that one which runs after the wait has given up still finds its
  // promise.
  const auto fetched = std::make_shared<std::promise<void>>();
  controller->performAfterPrivateDataFetched([fetched] { fetched->set_value(); });
  EXPECT_TRUE(becomesReady(fetched->get_future()));
}

void ControllerFixture::endSession() {
  session.reset();
  EXPECT_TRUE(controller->waitForSessionEnd(patience));
}

JSON ControllerFixture::contextOfASession() {
  startSession();
  endSession();
  return processor->context();
}

std::future<void> ControllerFixture::resetPrivateData() {
  const auto written = std::make_shared<std::promise<void>>();
  std::future<void> future = written->get_future();
  controller->resetPrivateData([written] { written->set_value(); });
  return future;
}

void ControllerFixture::submitNumbered(LMTracker& on, int number) {
  const auto own = on.chain("Numbered");
  own->pushRawDataEvent("NumberData", {{"value", number}});
  own->submitRawEvent("Numbered", {{"number", {{"type", "NumberData"}, {"required", true}}}});
}

// Flattens the batches: one with three events gives three entries with the same session ID and
// context. An event without "sessionData" gets an empty object, while a lack of the other members
// makes `at` throw. Earlier events are returned again by a later call.
std::vector<DeliveredEvent> ControllerFixture::delivered() {
  EXPECT_TRUE(becomesReady(AppManager::shared().flush()));
  std::vector<DeliveredEvent> events;
  for (const std::string& body : server.batches()) {
    const JSON batch = JSON::parse(body);
    for (const JSON& event : batch.at("events")) {
      events.push_back({event.at("name"),
                        event.at("data"),
                        event.value("sessionData", JSON::object()),
                        batch.at("sessionID"),
                        batch.at("sessionData")});
    }
  }
  return events;
}

}  // namespace lumetric::test
