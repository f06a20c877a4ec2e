#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ViewSourceData.h"

namespace lumetric {

/// The user opened the material that comes with an audiobook, such as its PDFs.
struct ViewSupplementalContentEvent {
  LUMETRIC_EVENT(optional(ContentData, contentData),
                 required(ViewSourceData, viewSourceData),
                 required(EventData, eventData));
};

}  // namespace lumetric
