/*
 * Declares the records sent when a stream's bitrate changes.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/Audio/BitRateData.h"
#include "lumetric/Records/Audio/ErrorData.h"
#include "lumetric/Records/ContentData.h"

namespace lumetric {

/// The stream moved to another bitrate.
struct StreamingBitrateChangeEvent {
  // Nothing here is optional: a caller needs the content, bitrate and error records each time the
  // rate moves.
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(BitRateData, bitRateData),
                 required(ErrorData, errorData),
                 required(EventData, eventData));
};

}  // namespace lumetric
