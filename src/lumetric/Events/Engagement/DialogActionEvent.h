/*
 * Pairs a dialog with the user's answer to it.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/DialogData.h"
#include "lumetric/Records/Engagement/DialogActionData.h"

namespace lumetric {

/// The user answered a dialog.
struct DialogActionEvent {
  // `DialogExposureEvent` carries the same `DialogData` type, but adds a link and is timed.
  LUMETRIC_EVENT(required(DialogData, dialogData),
                 required(DialogActionData, dialogActionData),
                 required(EventData, eventData));
};

}  // namespace lumetric
