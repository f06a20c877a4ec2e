// A host of the library. Analytics.cpp starts it, Scenes/ reports through it, and Demo/ has what
// only a demonstration needs.

#include <chrono>
#include <future>
#include <iostream>

#include "Analytics.h"
#include "Demo/Options.h"
#include "Demo/Printing.h"
#include "Demo/StateDirectory.h"
#include "Scenes/Scenes.h"
#include "Usage.h"
#include "collector/Collector.h"
#include <lumetric/Core/AppManager.h>
#include <lumetric/Platform/Base/Log.h>

namespace reader {
namespace {

using namespace lumetric;
using namespace std::chrono_literals;

void runSession(AnalyticsController& controller) {
  // The user has followed a link.
  controller.setReferral(URL::parse("https://books.example/1234567?campaign_id=spring&ct=mail"),
                         "org.mail.client");

  // The session lasts for as long as this is held.
  const auto session = controller.newSessionAssertion();

  // A book's pseudonyms need the user's private seeds, which are still being fetched.
  const auto fetched = std::make_shared<std::promise<void>>();
  controller.performAfterPrivateDataFetched([fetched] { fetched->set_value(); });
  fetched->get_future().wait();

  for (const auto scene : scenes::all) {
    scene(*controller.applicationTracker());
  }
}

void runApplication(const URL& collector) {
  const Analytics analytics(collector);
  runSession(analytics.controller());

  // A real host would leave the upload to the background, or to its next run.
  analytics.controller().waitForSessionEnd(5s);
  AppManager::shared().flush().wait_for(10s);
}

void runDemo(const Options& options) {
  const StateDirectory state(options.state);

  if (options.endpoint) {
    runApplication(*options.endpoint);
    std::cout << "Reported to " << options.endpoint->withoutCredentials().absoluteString()
              << ".\nWhat that collector has not accepted "
              << (options.state ? "stays queued for the next run with this --state.\n"
                                : "would stay queued for the next run, given a --state.\n");
    return;
  }

  Log::setLevel(LogLevel::error);  // The batches tell the rest.
  const collector::Collector server;
  runApplication(URL::parse(server.url()).value());
  if (!server.waitForEvents(1, 10s)) {
    throw std::runtime_error("the collector has received nothing");
  }
  printBatches(server.url(), server.batches());
}

}  // namespace
}  // namespace reader

int main(int argc, char** argv) {
  try {
    const reader::Options options = reader::parseOptions({argv + 1, argv + argc});
    if (options.help) {
      std::cout << reader::usage;
    } else {
      reader::runDemo(options);
    }
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << "reader: " << error.what() << " (see --help)\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "reader: " << error.what() << '\n';
    return 1;
  }
}
