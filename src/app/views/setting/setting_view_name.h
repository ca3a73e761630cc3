#pragma once

#include "app/models/login/login_const.h"
#include "app/views/setting/setting_const.h"
#include "app/views/view_name.h"

namespace ondavel {

struct SettingViewParams {
    // The tab the window opens on.
    SettingConst::Tab index = SettingConst::Tab::INFO;
    // Where a phone binding made in this window started (the activity centre, the wishing well); while the newbie
    // guide runs it is the guide's, whatever is passed.
    LoginConst::FunnelFlag bindSource = LoginConst::Funnel::NORMAL_BIND;
};

// The player's settings window: profile, gift code, sound and phone binding.
inline constexpr ViewName<SettingViewParams> SETTING_VIEW{"SETTING_VIEW"};

}  // namespace ondavel
