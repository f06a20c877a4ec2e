#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/ContentData.h"
#include "lumetric/Records/Reader/ViewData.h"

namespace lumetric {

/// The user acted on a book's bookmarks, notes or highlights.
struct AnnotationActionEvent {
  LUMETRIC_EVENT(required(ContentData, contentData),
                 required(ViewData, viewData),
                 required(EventData, eventData));
};

}  // namespace lumetric
