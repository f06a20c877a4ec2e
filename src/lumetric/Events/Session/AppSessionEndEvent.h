#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Platform/Tallykit/Event.h"
#include "lumetric/Records/OrientationData.h"
#include "lumetric/Records/Session/QorTreatmentData.h"
#include "lumetric/Records/Session/ReaderyTreatmentData.h"
#include "lumetric/Records/Session/SessionEndReasonData.h"
#include "lumetric/Records/Session/SessionListeningData.h"
#include "lumetric/Records/Session/SessionReadingData.h"
#include "lumetric/Records/Session/UserEventStorageData.h"

namespace lumetric {

/// The last event of a session, with its totals. The host only starts its timing: it is submitted
/// whenever a session ends.
struct AppSessionEndEvent {
  LUMETRIC_EVENT(optional(SessionReadingData, sessionReadingData),
                 optional(SessionListeningData, sessionListeningData),
                 optional(SessionEndReasonData, sessionEndReasonData),
                 optional(QorTreatmentData, qorTreatmentData),
                 optional(ReaderyTreatmentData, readeryTreatmentData),
                 optional(OrientationData, orientationData),
                 optional(UserEventStorageData, userEventStorageData),
                 required(EventData, eventData),
                 required(TimedData, timedData));
};

}  // namespace lumetric
