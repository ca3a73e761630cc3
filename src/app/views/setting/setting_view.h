#pragma once

#include <array>
#include <memory>

#include "app/views/component/popup_view.h"
#include "app/views/setting/setting_view_name.h"

namespace ondavel {

class SettingGiftCode;
class SettingPhone;
class SettingProfile;
class SettingSound;
class Widget;

// The player's settings window over the fishing screen: a strip of tabs over four content panels (the profile, the
// gift code, the sound and the phone binding; see their classes). The strip shows the profile and sound tabs, and
// the gift-code tab unless the store edition's switch is on; the phone-binding tab is never shown, but its content
// is reached by opening the window on it. The window closes with its button or a touch outside its frame.
class SettingView : public PopupView {
public:
    static constexpr const char* UI_FILE = "ui/setting_view.csb";
    static constexpr Size SIZE{800, 430};
    using Tab = SettingConst::Tab;

    explicit SettingView(SettingViewParams params);
    ~SettingView() override;
    void onCreate() override;

    Tab currentTab() const { return _current; }
    // Chooses `tab` as a touch on its item does.
    void selectTab(Tab tab);

private:
    static size_t slot(Tab tab) { return static_cast<size_t>(tab) - 1; }
    void arrangeStrip();

    SettingViewParams _params;
    Tab _current;
    std::array<Widget*, SettingConst::TAB_COUNT> _items{};
    std::array<Node*, SettingConst::TAB_COUNT> _contents{};
    std::unique_ptr<SettingProfile> _profile;
    std::unique_ptr<SettingGiftCode> _giftCode;
    std::unique_ptr<SettingSound> _sound;
    std::unique_ptr<SettingPhone> _phone;
};

}  // namespace ondavel
