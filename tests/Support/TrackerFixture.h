#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Support/CapturedLog.h"
#include "Support/FakeHost.h"
#include "Support/RecordingProcessor.h"
#include "Support/TestClock.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"

namespace lumetric::test {

/// A tracker named "Screen" in the running session "S1", on the test clock, with the events and
/// the log that come of it.
class TrackerFixture : public testing::Test {
 protected:
  explicit TrackerFixture(tallykit::SessionManagerConfiguration configuration = {});
  ~TrackerFixture() override;

  void startSession(std::string identifier);
  void endSession();

  /// The events since the last look.
  std::vector<SentEvent> events() { return processor->takeEvents(); }

  /// The one event since the last look; the test fails if there is not exactly one.
  SentEvent onlyEvent();

  /// The pushes in the log, in order, such as "ContentData onlyOnce from Core/File.cpp".
  std::vector<std::string> pushes();

  ScopedLog log;
  ScopedClock clock;
  ScopedService<ui::Application, FakeApplication> application;
  ScopedService<stewardry::SWProfileConnection, FakeProfile> profile;

  const std::shared_ptr<RecordingProcessor> processor = std::make_shared<RecordingProcessor>();
  const std::shared_ptr<FakeSessionDelegate> delegate = std::make_shared<FakeSessionDelegate>();
  const tallykit::SessionManager manager;
  const std::shared_ptr<LMTracker> root;
  const std::shared_ptr<LMTracker> tracker;
};

}  // namespace lumetric::test
