#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lumetric/Bridge/Session/BridgedReaderyTreatmentData.h"
#include "lumetric/Core/AnalyticsControllerDelegate.h"
#include "lumetric/Core/LMPrivateDataSource.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/Platform/Base/URL.h"
#include "lumetric/Platform/Services/Leaftools/LTCountingAssertionProvider.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"

namespace lumetric {

/// `LMAnalyticsController`: runs the application's analytics sessions. It gives each its context,
/// keeps the user's private identifiers, and owns the tracker from which all others are chained.
///
///     AppManager::shared().startAppSession("group.org.example.readery", /*enableUploads=*/true);
///
///     const auto controller = AnalyticsController::create();
///     controller->setDelegate(delegate);
///     controller->start();
///
///     auto session = controller->newSessionAssertion();  // A session starts.
///     controller->applicationTracker()->submit<AppResumeEvent>();
///     session.reset();  // It ends, and its events are uploaded.
///
/// Any thread may call any operation.
class AnalyticsController : public TrackerSessionOperationDelegate,
                            public LMPrivateDataSourceDelegate,
                            public leaftools::LTCountingAssertionProviderDelegate {
 public:
  // Setting up

  /// A new controller, or one of a subclass that is constructed from `arguments`.
  template <std::derived_from<AnalyticsController> Controller = AnalyticsController,
            class... Arguments>
  [[nodiscard]] static std::shared_ptr<Controller> create(Arguments&&... arguments) {
    std::shared_ptr<Controller> controller(new Controller(std::forward<Arguments>(arguments)...));
    connect(controller);
    return controller;
  }

  /// Returns at once. A session that is still running or ending is ended in the background, and its
  /// events are uploaded, but the delegate hears no more of it.
  ~AnalyticsController() override;

  // These three are held weakly. Set them before `start`.
  [[nodiscard]] virtual std::shared_ptr<AnalyticsControllerDelegate> delegate() const;
  virtual void setDelegate(const std::shared_ptr<AnalyticsControllerDelegate>& delegate);

  [[nodiscard]] virtual std::shared_ptr<AnalyticsControllerConfigurationProvider>
  configurationProvider() const;
  virtual void setConfigurationProvider(
      const std::shared_ptr<AnalyticsControllerConfigurationProvider>& provider);

  [[nodiscard]] virtual std::shared_ptr<LMUserConfiguration> userConfiguration() const;
  virtual void setUserConfiguration(const std::shared_ptr<LMUserConfiguration>& configuration);

  /// Makes the session manager and the application tracker, in place of any earlier ones. Call it
  /// before the first session, and after `AppManager::startAppSession`, or nothing is uploaded.
  virtual void start();

  /// The root of the host's trackers; null before `start`.
  [[nodiscard]] virtual std::shared_ptr<LMTracker> applicationTracker() const;
  virtual void setApplicationTracker(std::shared_ptr<LMTracker> tracker);

  /// Absent before `start`.
  [[nodiscard]] virtual std::optional<tallykit::SessionManager> sessionManager() const;

  // Sessions. One lasts for as long as any assertion is held.

  /// What is reported to a tracker from this call's return until the assertion's release belongs to
  /// a session. If this starts one, it waits until the delegate has heard of that, except on one of
  /// the library's threads, such as a processor's: there the delegate hears of it later, in order.
  ///
  /// The last release ends the session, and waits in the same way until the delegate has heard of
  /// that. Taken before `willEnd` returns, this joins the ending session; if it is still held then,
  /// the next one starts.
  [[nodiscard]] std::shared_ptr<leaftools::LTAssertion> newSessionAssertion() final;

  /// Keeps a running session open, but never starts one.
  [[nodiscard]] std::shared_ptr<leaftools::LTAssertion> newSessionExtendingAssertion() final;

  /// Absent outside a session. During an end, until `willEnd` returns, that of the ending session.
  [[nodiscard]] std::optional<Date> sessionStartTime() const override;

  /// Waits until no session is running or ending, and returns whether that is so. Call it before
  /// the process exits: the last session's events are then on disk.
  ///
  /// A negative `timeout` sets no limit. Zero only asks, as does a call on the work queue or the
  /// access queue, which an end must pass, and so in the delegate's callbacks of a session. In a
  /// processor's `didEndSession` the end has come. A thread that `willEnd` waits for must set a
  /// limit: the end comes only after `willEnd` has returned.
  virtual bool waitForSessionEnd(Seconds timeout);

  // The session's context. A change reaches the running session, or else the next. The context is
  // built in the background; an event keeps the one that its session had when it was submitted.

  /// Says that the application `app` opened the host with `url`, which is absent for an address
  /// that did not parse. The referral and its campaign go out on the next event of the running
  /// session, or else on the first of the next session, and never in a later one. The address loses
  /// its user, password and query, or if it is a file its path, and an application that is not the
  /// vendor's is reported as "other".
  virtual void setReferral(const std::optional<URL>& url, const std::string& app);

  /// The user's experiments, for this and all later sessions. They are also pushed on the
  /// application tracker, for each session's last event.
  virtual void setTreatmentData(const std::optional<BridgedReaderyTreatmentData>& treatmentData);

  /// Adds an entry such as "onboarding_2", for this and all later sessions. It takes the place of
  /// the first entry that begins with its key, which is its text before the first underscore.
  virtual void appendUserExperience(const std::string& userExperience);

  /// While this is set, sessions count as started from a shortcut. It causes no refresh.
  virtual void setLaunchedFromShortcutItem();
  virtual void unsetLaunchedFromShortcutItem();

  /// Builds the running session's context anew, and has its next event carry the campaign again.
  /// Call it when an answer of the delegate has changed.
  virtual void refreshSessionDataIfActive();

  // The user's private identifiers. They are fetched when the first session starts, and again
  // after one during which another process changed them. Until the store has answered there are
  // none.

  [[nodiscard]] std::optional<std::string> contentPrivateID(
      const std::string& contentID) const final;
  [[nodiscard]] std::optional<std::string> contentUserID(const std::string& contentID) const final;
  [[nodiscard]] PendingPseudonyms pseudonymsAsOfNow(const std::string& contentID) const final;

  /// Blocks run in order, on a queue of their own. They are held back until the first session
  /// starts, and while a running session that has asked the store for its user is still to get
  /// that and its context. Those come on the work queue, after `setUserID`: so meanwhile neither
  /// the delegate's callbacks nor `setUserID` may wait for a block.
  void performAfterPrivateDataFetched(std::function<void()> block) final;

  /// Replaces the identifiers at once, and reports that in the running session or else the next.
  /// `completion` is called, on another thread, when the secure store has answered the writes. If
  /// the random source fails, all three are kept, that is logged, and `completion` is called at
  /// once, since there is nothing to write.
  ///
  /// A collector can join the two identities through a session in which they were reset. To prevent
  /// that, release all assertions first; there is no need to wait for the session's end.
  virtual void resetPrivateData(std::function<void()> completion = {});

  // What the controller is told by its data source and its assertion provider.

  void privateDataChanged(const PrivateData& privateData) final;
  void privateDataChangeWasUnreadable() final;
  void countingAssertProviderTransitionToNonZero() final;
  void countingAssertProviderTransitionToZero() final;

 protected:
  /// Only for `create`.
  AnalyticsController();

 private:
  struct State;

  static void connect(const std::shared_ptr<AnalyticsController>& controller);

  const std::shared_ptr<State> state_;
};

}  // namespace lumetric
