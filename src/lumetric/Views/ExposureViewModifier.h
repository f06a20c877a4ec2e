#pragma once

#include "lumetric/Platform/Base/Config.h"

#include <memory>
#include <optional>
#include <variant>

#include "lumetric/Platform/Base/Date.h"
#include "lumetric/Platform/Tallykit/DataEvent.h"
#include "lumetric/Platform/Tallykit/EventDescription.h"
#include "lumetric/Platform/UI/ViewModifier.h"
#include "lumetric/Views/HostingControllerVisibilityStateManager.h"

namespace lumetric {

/// What an exposure leads to: an event of this type is emitted, or this record is collected.
using ExposureHandlerKind = std::variant<tallykit::AnyEventType, tallykit::AnyRecord>;

/// Times the periods in which a view is more than half visible along both axes while its screen is
/// visible. When one ends after more than a second, that is an exposure.
///
/// A host attaches it through the operations of ExposureOperations.h.
class ExposureViewModifier final : public ui::ViewModifier {
 public:
  void update(const ExposureHandlerKind& handler);
  void onGeometryChange(const ui::Geometry& geometry) override;

  /// Present while the standard user default "LumetricOverlayImpressions" is true: green once the
  /// running period is a second old, otherwise red.
  [[nodiscard]] std::optional<ui::Overlay> overlay() const override;

 private:
  using Manager = HostingControllerVisibilityStateManager;

  struct Period {
    Date visibleTime;
    ui::Color overlayColor = ui::Color::red;
  };

  /// Starts or ends the period, so that one runs exactly while the view is in sight.
  void followSight();
  void startPeriod();
  void endPeriod();
  void collect(const tallykit::AnyRecord& record) const;

  ExposureHandlerKind handler_;
  bool hasVisibleGeometry_ = false;
  std::shared_ptr<Period> period_;  // Null while idle. The overlay's timer refers to it weakly.
  std::shared_ptr<Manager> manager_;
  ui::Subscription subscription_;  // To the state of manager_.
};

}  // namespace lumetric
