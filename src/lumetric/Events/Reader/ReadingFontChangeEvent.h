/*
 * Declares the payload for a font change, tying the font record to a session and a title.
 */
#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/FontData.h"
#include "lumetric/Records/Reader/ReadingSessionData.h"

namespace lumetric {

/// The user chose another font while reading.
struct ReadingFontChangeEvent {
  // FontData is required here; text size has its own event, ReadingFontSizeChangeEvent, with its
  // own record.
  LUMETRIC_EVENT(required(ReadingSessionData, readingSessionData),
                 required(ContentData, contentData),
                 required(FontData, fontData),
                 required(EventData, eventData));
};

}  // namespace lumetric
