/*
 * Holds the settings window together: a strip of tab items, one content panel for each, and one
 * object for each page that runs the widgets inside it. All pages are built when the window is
 * created, so switching tabs only changes visibility and keeps what was typed. _current names the
 * page on view and starts from the opener's index.
 */
#include "app/views/setting/setting_view.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/setting/setting_gift_code.h"
#include "app/views/setting/setting_phone.h"
#include "app/views/setting/setting_profile.h"
#include "app/views/setting/setting_sound.h"
#include "engine/ui/widget.h"

namespace ondavel {
namespace {

// The newbie guide runs while its overlay is up.
bool guideRunning() {
    return viewMgr().getGuide() != nullptr;
}

}  // namespace

SettingView::SettingView(SettingViewParams params)
    : PopupView({.size = SIZE, .title = _T("SETTING_TITLE"), .isBlankClose = true}, UI_FILE),
      _params(params),
      _current(params.index) {
    // While the guide is up its own bind source replaces the opener's. This must be settled before
    // onCreate(), which hands the value to the phone tab.
    if (guideRunning()) _params.bindSource = LoginConst::Funnel::GUIDE_BIND;
}

// Defined here, where the page classes are complete types, as deleting them requires.
SettingView::~SettingView() = default;

void SettingView::onCreate() {
    PopupView::onCreate();
    for (size_t i = 0; i < _items.size(); ++i) {
        // Layout names and Tab values count from 1 but the arrays from 0: index 1 holds tabItem2
        // and pnlContent2 and stands for GIFT_CODE.
        _items[i] = &needUIChild<Widget>(fmt::format("tabItem{}", i + 1));
        _contents[i] = &needUIChild(fmt::format("pnlContent{}", i + 1));
        const Tab tab = static_cast<Tab>(i + 1);
        _items[i]->onClick([this, tab] { selectTab(tab); });
    }
    // The first page is set up directly, because selectTab() returns early for the tab that is
    // already current and would leave the panels as the layout has them.
    for (size_t i = 0; i < _items.size(); ++i) {
        if (Node* mark = seekChild(_items[i], "imgSelected")) mark->setVisible(i == slot(_current));
        _contents[i]->setVisible(i == slot(_current));
    }
    arrangeStrip();
    _profile = std::make_unique<SettingProfile>(*this);
    _giftCode = std::make_unique<SettingGiftCode>(*this);
    _sound = std::make_unique<SettingSound>(*this);
    _phone = std::make_unique<SettingPhone>(*this, _params.bindSource);
}

void SettingView::arrangeStrip() {
    const bool giftCode = !ctrls().get<LoginCtrl>().getModel().isAppStore();
    // In the order of Tab. The phone tab never has an item in the strip, so its page is reached
    // through the opener's index or selectTab().
    const std::array<bool, SettingConst::TAB_COUNT> shown{true, giftCode, true, false};
    // Hidden tabs leave no gap: each shown tab takes the first place that is free.
    std::array<Vec2, SettingConst::TAB_COUNT> places{};
    // All places are read before any item moves. If the gift code is hidden, INFO keeps the first
    // place and SOUND moves up to the second.
    for (size_t i = 0; i < _items.size(); ++i) places[i] = _items[i]->position();
    size_t next = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->setVisible(shown[i]);
        if (shown[i]) _items[i]->setPosition(places[next++]);
    }
}

void SettingView::selectTab(Tab tab) {
    // The marks are set before the early return, so a touch on the current tab puts them right as
    // well.
    for (size_t i = 0; i < _items.size(); ++i)
        if (Node* mark = seekChild(_items[i], "imgSelected")) mark->setVisible(i == slot(tab));
    if (tab == _current) return;
    _current = tab;
    for (Node* content : _contents) content->setVisible(false);
    _contents[slot(tab)]->setVisible(true);
}

}  // namespace ondavel
