#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <cstdint>
#include <memory>

#include "lumetric/Platform/Base/Object.h"
#include "lumetric/Platform/Services/Leaftools/LTAssertion.h"

namespace lumetric::leaftools {

/// Hears when the count leaves zero and when it returns, on the thread whose assertion made it so,
/// before that thread goes on, and under no lock. So each call may take or drop assertions, or wait
/// for a thread that does. Two threads' calls may overlap or cross: go by `period()`, not by the
/// order in which they come.
class LTCountingAssertionProviderDelegate : public virtual Object {
 public:
  virtual void countingAssertProviderTransitionToNonZero() = 0;
  virtual void countingAssertProviderTransitionToZero() = 0;
};

/// Hands out assertions and counts those that are alive. Any thread may take or release one, and
/// they may outlive the provider.
class LTCountingAssertionProvider {
 public:
  /// The times that the count has left zero, while it has not returned; 0 while it is zero. So two
  /// readings differ if it has been zero in between.
  using Period = std::uint64_t;

  explicit LTCountingAssertionProvider(std::weak_ptr<LTCountingAssertionProviderDelegate> delegate);

  [[nodiscard]] std::shared_ptr<LTAssertion> newAssertion() const;

  /// It keeps the count from returning to zero, but never makes it leave zero.
  [[nodiscard]] std::shared_ptr<LTAssertion> newExtendingAssertion() const;

  [[nodiscard]] Period period() const;
  [[nodiscard]] bool isNonZero() const { return period() != 0; }

 private:
  class Count;
  class Assertion;
  std::shared_ptr<Count> count_;  // Shared with the assertions.
};

}  // namespace lumetric::leaftools
