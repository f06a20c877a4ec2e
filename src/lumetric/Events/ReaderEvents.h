#pragma once

#include "lumetric/Events/Reader/ReadEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using ReaderEvents = TypeList<ReadEvent>;

}  // namespace lumetric
