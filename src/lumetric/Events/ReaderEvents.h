#pragma once

#include "lumetric/Platform/Base/Config.h"

#include "lumetric/Events/Reader/AnnotationActionEvent.h"
#include "lumetric/Events/Reader/AnnotationViewEvent.h"
#include "lumetric/Events/Reader/InBookSearchEvent.h"
#include "lumetric/Events/Reader/MarkAsFinishedEvent.h"
#include "lumetric/Events/Reader/PageTurnSettingEvent.h"
#include "lumetric/Events/Reader/PortraitOrientationLockEvent.h"
#include "lumetric/Events/Reader/ReadEvent.h"
#include "lumetric/Events/Reader/ReadingAutoNightSettingChangeEvent.h"
#include "lumetric/Events/Reader/ReadingBackgroundColorChangeEvent.h"
#include "lumetric/Events/Reader/ReadingBrightnessChangeEvent.h"
#include "lumetric/Events/Reader/ReadingFontChangeEvent.h"
#include "lumetric/Events/Reader/ReadingFontSizeChangeEvent.h"
#include "lumetric/Events/Reader/ReadingOrientationChangeEvent.h"
#include "lumetric/Events/Reader/ReadingScrollViewSettingChangeEvent.h"
#include "lumetric/Events/Reader/ReadingSettingsContextualViewEvent.h"
#include "lumetric/Events/Reader/ResetThemeEvent.h"
#include "lumetric/Events/Reader/ScrubEvent.h"
#include "lumetric/Events/Reader/ThemeCustomizeViewEvent.h"
#include "lumetric/Events/Reader/ThemeCustomizedEvent.h"
#include "lumetric/Events/Reader/ThemesAndSettingViewEvent.h"
#include "lumetric/Events/Reader/ViewSupplementalContentEvent.h"
#include "lumetric/Platform/Base/TypeList.h"

namespace lumetric {

using ReaderEvents = TypeList<AnnotationActionEvent,
                              AnnotationViewEvent,
                              InBookSearchEvent,
                              MarkAsFinishedEvent,
                              PageTurnSettingEvent,
                              PortraitOrientationLockEvent,
                              ReadEvent,
                              ReadingAutoNightSettingChangeEvent,
                              ReadingBackgroundColorChangeEvent,
                              ReadingBrightnessChangeEvent,
                              ReadingFontChangeEvent,
                              ReadingFontSizeChangeEvent,
                              ReadingOrientationChangeEvent,
                              ReadingScrollViewSettingChangeEvent,
                              ReadingSettingsContextualViewEvent,
                              ResetThemeEvent,
                              ScrubEvent,
                              ThemeCustomizeViewEvent,
                              ThemeCustomizedEvent,
                              ThemesAndSettingViewEvent,
                              ViewSupplementalContentEvent>;

}  // namespace lumetric
