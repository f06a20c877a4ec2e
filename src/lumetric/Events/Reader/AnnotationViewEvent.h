#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ViewData.h"

namespace lumetric {

/// The reader showed a book's bookmarks, notes or highlights.
struct AnnotationViewEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(ViewData, viewData),
                 required(EventData, eventData));
};

}  // namespace lumetric
