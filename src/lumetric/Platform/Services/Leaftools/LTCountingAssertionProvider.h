#pragma once

#include <memory>

#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Services/Leaftools/LTAssertion.h"

namespace lumetric::leaftools {

/// Hears when the count leaves zero and when it returns. The two calls alternate, never overlap,
/// and are made under no lock, so each may take or drop assertions, or wait for a thread that does.
class LTCountingAssertionProviderDelegate : public virtual Object {
 public:
  virtual void countingAssertProviderTransitionToNonZero() = 0;
  virtual void countingAssertProviderTransitionToZero() = 0;
};

/// Hands out assertions and counts those that are alive. Any thread may take or release one, and
/// they may outlive the provider.
///
/// The thread that causes a transition reports it before it goes on. If another is being reported
/// just then, it does not wait: the reporting thread takes the new one on afterwards. A period that
/// both begins and ends behind such a waiting report is not reported.
class LTCountingAssertionProvider {
 public:
  explicit LTCountingAssertionProvider(std::weak_ptr<LTCountingAssertionProviderDelegate> delegate);

  [[nodiscard]] std::shared_ptr<LTAssertion> newAssertion() const;

  /// It keeps the count from returning to zero, but never makes it leave zero.
  [[nodiscard]] std::shared_ptr<LTAssertion> newExtendingAssertion() const;

  /// Whether the count has left zero and not yet returned. The reports may be behind.
  [[nodiscard]] bool isNonZero() const;

 private:
  class Count;
  class Assertion;
  std::shared_ptr<Count> count_;  // Shared with the assertions.
};

}  // namespace lumetric::leaftools
