/*
 * Wraps a callback in a modifier that runs it when its place appears or disappears. The callback
 * is replaced at each evaluation, so the latest one runs.
 */
#include "lumetric/Platform/UI/ViewOperations.h"

namespace lumetric::ui {
namespace {

class ActionModifier : public ViewModifier {
 public:
  void update(const ViewAction& action) { action_ = action; }

 protected:
  void act() const { action_(environment()); }

 private:
  ViewAction action_;
};

class AppearModifier final : public ActionModifier {
  void onAppear() override { act(); }
};

class DisappearModifier final : public ActionModifier {
  // Uses the environment of the last evaluation that still had this modifier.
  void onDisappear() override { act(); }
};

}  // namespace

ViewOperation onAppear(ViewAction action) {
  return modifier<AppearModifier>(std::move(action));
}

ViewOperation onDisappear(ViewAction action) {
  return modifier<DisappearModifier>(std::move(action));
}

}  // namespace lumetric::ui
