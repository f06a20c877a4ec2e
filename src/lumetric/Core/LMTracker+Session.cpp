/*
 * Takes session values in their bridged form, converts them to native records and puts them on the
 * tracker. Orientation has no bridged input: it is read from the application. Each conversion is
 * done before `push` is called, so a record is a snapshot, and a later change needs another push.
 * The pops name a type of record and no value.
 */
#include "lumetric/Bridge/BridgedLinkData.h"
#include "lumetric/Bridge/BridgedTabType.h"
#include "lumetric/Bridge/Conversion.h"
#include "lumetric/Bridge/SessionBridges.h"
#include "lumetric/Core/LMTracker.h"
#include "lumetric/Core/Utilities.h"
#include "lumetric/Events/Session/AppSessionEndEvent.h"
#include "lumetric/Events/Session/AppSessionStartEvent.h"
#include "lumetric/Platform/Base/Shielded.h"
#include "lumetric/Platform/UI/Application.h"
#include "lumetric/Records/TabData.h"

namespace lumetric {
namespace {

// Without a key window the screen's size stands in for the window's: a screen of 1024 by 768 is
// then reported as both.
OrientationData currentOrientation() {
  const auto application = services::get<ui::Application>();
  const ui::Size screen = application->screenBounds();
  const auto keyWindow = application->keyWindow();
  const ui::Size window = keyWindow ? keyWindow->bounds : screen;

  return {.deviceOrientation = nativeValue(Utilities::deviceOrientationFromCurrentOrientation()),
          .screenHeight = saturate<std::int32_t>(screen.height),
          .screenWidth = saturate<std::int32_t>(screen.width),
          .windowHeight = saturate<std::int32_t>(window.height),
          .windowWidth = saturate<std::int32_t>(window.width)};
}

}  // namespace

void LMTracker::submitAppSessionStartEvent() const {
  submit<AppSessionStartEvent>();
}

void LMTracker::timeAppSessionEndEvent() const {
  time<AppSessionEndEvent>();
}

void LMTracker::pushOrientationData(SourceLocation location) {
  // The orientation is read here, on the caller's thread, before the record is handed to the
  // tracker.
  push(shielded("the application", currentOrientation), {}, location);
}

void LMTracker::pushSessionReadingData(const BridgedSessionReadingData& data,
                                       SourceLocation location) {
  push(convertFields<SessionReadingData>(data), {}, location);
}

void LMTracker::pushSessionListeningData(const BridgedSessionListeningData& data,
                                         SourceLocation location) {
  push(convertFields<SessionListeningData>(data), {}, location);
}

void LMTracker::pushUserEventStorageData(const BridgedUserEventStorageData& data,
                                         SourceLocation location) {
  push(data.nativeValue(), {}, location);
}

void LMTracker::pushSessionEndReasonData(BridgedEndReasonType reason, SourceLocation location) {
  // The bare enumeration value is wrapped, since `push` takes records.
  push(SessionEndReasonData{nativeValue(reason)}, {}, location);
}

void LMTracker::pushLinkData(const BridgedLinkData& data, SourceLocation location) {
  push(data.nativeValue(), {}, location);
}

void LMTracker::pushTabData(BridgedTabType type, SourceLocation location) {
  push(TabData{nativeValue(type)}, {}, location);
}

void LMTracker::popOrientationData() {
  // The type is all that is needed to pop, so the caller does not have to keep what was pushed.
  // The end reason, link and tab data have no such counterpart beside these pops.
  pop<OrientationData>();
}

void LMTracker::popSessionReadingData() {
  pop<SessionReadingData>();
}

void LMTracker::popSessionListeningData() {
  pop<SessionListeningData>();
}

void LMTracker::popUserEventStorageData() {
  pop<UserEventStorageData>();
}

}  // namespace lumetric
