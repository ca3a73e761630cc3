#pragma once

#include "app/views/setting/setting_view_name.h"

namespace ondavel {

class GalleryStage;

// A logged-in player for the gallery's settings window, with its further tabs. The window needs a session to make
// the role controller on, but sends nothing as it opens, so an unconnected one does.
SettingViewParams settingSample(GalleryStage& stage);

}  // namespace ondavel
