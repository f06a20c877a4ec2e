/*
 * Wraps a `tallykit::Tracker` and remembers what was pushed to and popped from it, so that a copy
 * can be made by replay. `push` and `pop` build operations, and `perform` applies each one and
 * records it under one lock. Questions about the session and the user's pseudonyms go through
 * `ask` to a weakly held delegate, and get an empty answer when it is gone. Chained trackers and
 * copies take over the delegate set at that moment, not later changes.
 */
#include "lumetric/Core/LMTracker.h"

#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/Services/Stewardry/SWProfileConnection.h"
#include "lumetric/Platform/Tallykit/SessionManager.h"

namespace lumetric {
namespace {

using Delegate = TrackerSessionOperationDelegate;

/// The delegate's answer; without a delegate, the empty value of its type.
template <class Member, class... Arguments>
auto ask(const std::shared_ptr<Delegate>& delegate, Member member, Arguments&&... arguments) {
  // The shared pointer keeps the delegate alive for the call. `Answer()` also works for a member
  // that returns nothing, because `void()` is a valid expression.
  return shielded("a tracker's delegate", [&] {
    using Answer = std::invoke_result_t<Member, Delegate&, Arguments...>;
    return delegate ? ((*delegate).*member)(std::forward<Arguments>(arguments)...) : Answer();
  });
}

}  // namespace

LMTracker::LMTracker(tallykit::Tracker tracker, std::weak_ptr<Delegate> sessionOperationDelegate)
    : tkTracker_(std::move(tracker)),
      sessionOperationDelegate_(std::move(sessionOperationDelegate)) {}

LMTracker::~LMTracker() {
  // The task's body is empty on purpose: what counts is the tracker it captures, which is held
  // until the access queue has come to it.
  tkTracker_.accessQueue().async([releasedLast = tkTracker_] {});
}

std::shared_ptr<LMTracker> LMTracker::mock() {
  using enum tallykit::FlushEvent;
  const tallykit::SessionManager manager(
      tallykit::AccessQueue::background(),
      {.flushProcessor =
           tallykit::FlushProcessor{{didStartSession, didEndSession, didLeaveGroup}, Seconds(60)},
       .timestampJitter = tallykit::TimestampJitter::disabled(),
       .privacyValidationProvider =
           std::make_shared<tallykit::DisabledPrivacyValidationProvider>()});
  return std::make_shared<LMTracker>(manager.tracker(), std::weak_ptr<Delegate>());
}

void LMTracker::push(tallykit::AnyRecord data,
                     tallykit::DataEventTraits traits,
                     SourceLocation location) {
  // The flag is shared through a pointer that goes into the history with the operation, so a
  // replay in `copy` passes on the same flag and not a fresh one. Without `onlyOnce` it is null.
  auto isTaken = traits.onlyOnce ? std::make_shared<bool>(false) : nullptr;
  perform(Push{std::move(data), traits, std::move(isTaken)}, location);
}

void LMTracker::pop(std::string_view recordType) {
  perform(Pop{recordType}, SourceLocation::current());
}

void LMTracker::perform(Operation operation, SourceLocation location) {
  // The operation is queued under the lock, or two threads could reach the queue in another order
  // than the history's, and a copy would differ from its source.
  const SerialQueue::Admission admission(tkTracker_.accessQueue());
  operationHistory_.withLock([&](std::vector<Operation>& history) {
    if (const auto* push = std::get_if<Push>(&operation)) {
      tkTracker_.push(push->record, push->traits, location, push->isTaken);
    } else {
      tkTracker_.pop(std::get<Pop>(operation).recordType);
    }
    // Comes last, because it moves from `operation`, into which `push` points.
    history.push_back(std::move(operation));
  });
}

void LMTracker::transaction(Function<tallykit::AccessTracker&> block) const {
  tkTracker_.transaction(std::move(block));
}

std::shared_ptr<LMTracker> LMTracker::chain(std::string name) const {
  return std::make_shared<LMTracker>(tkTracker_.chain(std::move(name)),
                                     sessionOperationDelegate_.get());
}

// Replays the whole history on a new child of the same parent, pops included: push A, pop A, push
// B are three operations that leave B. `perform` records them again, so the copy can be copied in
// turn. A tracker without a parent gives null.
std::shared_ptr<LMTracker> LMTracker::copy() const {
  const std::optional<tallykit::Tracker> parent = tkTracker_.parentTracker();
  if (!parent) {
    return nullptr;
  }
  auto sibling =
      std::make_shared<LMTracker>(parent->chain(name()), sessionOperationDelegate_.get());
  for (Operation& operation : operationHistory_.get()) {
    sibling->perform(std::move(operation), SourceLocation::current());
  }
  return sibling;
}

std::string LMTracker::name() const {
  return tkTracker_.name();
}

std::string LMTracker::path() const {
  std::string joined;
  std::string_view separator;
  for (const std::string& name : tkTracker_.path()) {
    // The first exchange gives the empty separator and the later ones a slash, so the names app,
    // feed and page become app/feed/page.
    joined.append(std::exchange(separator, "/")).append(name);
  }
  return joined;
}

bool LMTracker::optedIn() const {
  return stewardry::isDiagnosticSubmissionAllowed();
}

void LMTracker::onSessionChange(std::function<void(tallykit::SessionChange)> block) const {
  tkTracker_.onSessionChange(
      [block = std::move(block)](tallykit::AccessTracker&, tallykit::SessionChange change) {
        block(change);
      });
}

std::shared_ptr<Delegate> LMTracker::sessionOperationDelegate() const {
  return sessionOperationDelegate_.get().lock();
}

void LMTracker::setSessionOperationDelegate(std::weak_ptr<Delegate> delegate) {
  sessionOperationDelegate_.set(std::move(delegate));
}

std::optional<Date> LMTracker::sessionStartTime() const {
  return ask(sessionOperationDelegate(), &Delegate::sessionStartTime);
}

std::optional<std::string> LMTracker::contentPrivateID(const std::string& contentID) const {
  return ask(sessionOperationDelegate(), &Delegate::contentPrivateID, contentID);
}

std::optional<std::string> LMTracker::contentUserID(const std::string& contentID) const {
  return ask(sessionOperationDelegate(), &Delegate::contentUserID, contentID);
}

PendingPseudonyms LMTracker::pseudonymsAsOfNow(const std::string& contentID) const {
  if (auto pending = ask(sessionOperationDelegate(), &Delegate::pseudonymsAsOfNow, contentID)) {
    return pending;
  }
  // Gives the caller something to call even without a delegate, or when its answer is empty; the
  // pseudonyms are then default ones.
  return [] { return ContentPseudonyms(); };
}

void LMTracker::performAfterPrivateDataFetched(std::function<void()> block) {
  // Without a delegate the block is dropped and does not run.
  ask(sessionOperationDelegate(), &Delegate::performAfterPrivateDataFetched, std::move(block));
}

std::shared_ptr<leaftools::LTAssertion> LMTracker::newSessionAssertion() {
  // Null without a delegate, so the caller has to test the result.
  return ask(sessionOperationDelegate(), &Delegate::newSessionAssertion);
}

std::shared_ptr<leaftools::LTAssertion> LMTracker::newSessionExtendingAssertion() {
  return ask(sessionOperationDelegate(), &Delegate::newSessionExtendingAssertion);
}

}  // namespace lumetric
