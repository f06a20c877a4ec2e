/*
 * Answers the library's questions to its host from public fields, which a test sets directly. The
 * session delegate runs blocks at once and hands out two fixed assertions, so nothing here waits
 * or starts a session. The application leads from its window to a root screen and on to a
 * presented one, which is where `showScreenWith` puts the tracker.
 */
#pragma once

#include <atomic>
#include <memory>

#include "lumetric/Core/TrackerSessionOperationDelegate.h"
#include "lumetric/EventReporter/DataProviders.h"
#include "lumetric/EventReporter/LMAnalyticsTracking.h"
#include "lumetric/Platform/Services/Stewardry/SWProfileConnection.h"
#include "lumetric/Platform/UI/Application.h"

// Stand-ins for what a host implements.
namespace lumetric::test {

/// Gives the content "b1" the pseudonyms "private-b1" and "user-b1".
struct FakeSessionDelegate final : TrackerSessionOperationDelegate {
  std::optional<Date> sessionStartTime() const override { return startTime; }
  std::optional<std::string> contentPrivateID(const std::string& contentID) const override {
    return "private-" + contentID;
  }
  std::optional<std::string> contentUserID(const std::string& contentID) const override {
    return "user-" + contentID;
  }
  // Runs the block before it returns, as if the private data had been fetched already.
  void performAfterPrivateDataFetched(std::function<void()> block) override { block(); }
  // Gives the same object on each call, so a test can tell by comparing pointers whether the
  // ordinary or the extending kind was asked for.
  std::shared_ptr<leaftools::LTAssertion> newSessionAssertion() override { return ordinary; }
  std::shared_ptr<leaftools::LTAssertion> newSessionExtendingAssertion() override {
    return extending;
  }

  std::optional<Date> startTime;
  std::shared_ptr<leaftools::LTAssertion> ordinary = std::make_shared<leaftools::LTAssertion>();
  std::shared_ptr<leaftools::LTAssertion> extending = std::make_shared<leaftools::LTAssertion>();
};

struct FakeScreen final : ui::ViewController, LMAnalyticsTracking {
  std::shared_ptr<ui::ViewController> lm_deepestVisibleChildViewController(
      bool includePresented) override {
    // Looks one level deep, and gives null if presented screens are left out or there is none.
    return includePresented ? presented : nullptr;
  }
  std::shared_ptr<LMTracker> lm_effectiveAnalyticsTracker() override {
    return lm_analyticsTracker();
  }

  std::shared_ptr<ui::ViewController> presented;
};

struct FakeApplication final : ui::Application {
  std::shared_ptr<ui::Window> keyWindow() const override { return window; }
  ui::Size screenBounds() const override { return screen; }
  ui::Orientation deviceOrientation() const override { return orientation; }

  /// Makes `tracker` the fallback tracker.
  void showScreenWith(std::shared_ptr<LMTracker> tracker) {
    const auto visible = std::make_shared<FakeScreen>();
    // Set on the presented screen and not on the root, so only a search that includes presented
    // screens finds it.
    visible->lm_setAnalyticsTracker(std::move(tracker));
    const auto root = std::make_shared<FakeScreen>();
    root->presented = visible;
    window = std::make_shared<ui::Window>();
    window->rootViewController = root;
  }

  // Null until `showScreenWith` is called or a test sets it, as in an application without a key
  // window.
  std::shared_ptr<ui::Window> window;
  ui::Size screen;
  ui::Orientation orientation = ui::Orientation::unknown;
};

struct FakeProfile final : stewardry::SWProfileConnection {
  bool isDiagnosticSubmissionAllowed() const override { return allowed; }

  // Atomic, so that a test can change it while another thread asks.
  std::atomic<bool> allowed = true;
};

/// An audiobook from the store, "a1".
struct FakeAsset final : LMAssetPropertyProvider {
  std::optional<std::string> assetID() const override { return identifier; }
  std::int64_t assetType() const override { return type; }
  bool isOwned() const override { return owned; }
  bool isStoreAsset() const override { return fromStore; }

  // Optional, so that a test can also take the ID away.
  std::optional<std::string> identifier = "a1";
  std::int64_t type = 6;
  bool owned = true;
  bool fromStore = true;
};

}  // namespace lumetric::test
