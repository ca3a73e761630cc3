#pragma once

namespace ondavel {

// The settings window's tabs, which its openers pass as `index`.
struct SettingConst {
    enum class Tab { INFO = 1, GIFT_CODE = 2, SOUND = 3, BIND_PHONE = 4 };
    static constexpr int TAB_COUNT = 4;
};

}  // namespace ondavel
