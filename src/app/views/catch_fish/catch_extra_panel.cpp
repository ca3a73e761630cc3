/*
 * Slides a drawer of buttons in and out and wires each button to its window or, for btnSwitch, to
 * leaving the room. The constructor binds the nodes and reads the help switch, and onCreate
 * subscribes to read it again later. The flags _open and _helpClosed decide where the next slide
 * goes and which buttons take touches after it.
 */
#include "app/views/catch_fish/catch_extra_panel.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/views/catch_fish/icon_windows.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"

namespace ondavel {
namespace {

// The buttons locked during a slide. The constructor requires each of them to exist, so
// setButtonsTouch() uses them unchecked; a name added here needs such a check too.
constexpr std::string_view BUTTONS[] = {"btnArrow", "btnSwitch", "btnHelp", "btnSetting", "btnShare", "btnGuide"};

}  // namespace

CatchExtraPanel::CatchExtraPanel() : ViewBase(LAYOUT) {
    setName("CatchExtraPanel");
    _panel = getUIChild("pnlExtra");
    _arrow = getUIChild<Button>("btnArrow");
    _help = getUIChild<Button>("btnHelp");
    require(_panel && _arrow && _help, "catch_extra_panel: a node is missing");
    // The layout's right edge is the drawer's origin, so that closed only the arrow shows beyond the screen's edge.
    getUINode()->setAnchor({1, 0.5F});
    _arrow->onClick([this] { slide(); });
    auto wire = [this](std::string_view name, std::function<void()> fn) {
        auto* button = getUIChild<Button>(name);
        require(button != nullptr, "catch_extra_panel: no " + std::string(name));
        button->onClick(std::move(fn));
    };
    wire("btnSwitch", [] { ctrls().get<GameCtrl>().exitRoom(); });
    wire("btnHelp", [] { openIconWindow(iconViews::HELP_VIEW); });
    wire("btnSetting", [] { openIconWindow(iconViews::SETTING_VIEW); });
    wire("btnShare", [] { openIconWindow(iconViews::SHARE_VIEW); });
    wire("btnGuide", [] { openIconWindow(iconViews::PLAY_GUIDE_VIEW); });
    readSwitches();
}

CatchExtraPanel::~CatchExtraPanel() = default;

void CatchExtraPanel::onCreate() {
    addModelEvent(ctrls().get<ActivityCtrl>().getModel(), ActivityModel::EVENT_UPDATE_FIRST_ICON,
                  [this] { readSwitches(); });
}

// The switch being on means that help is closed. The flag is kept because every slide turns the
// touches back on and must leave help out.
void CatchExtraPanel::readSwitches() {
    if (ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::HELP)) {
        _helpClosed = true;
        _help->setTouchEnabled(false);
    }
}

void CatchExtraPanel::setButtonsTouch(bool on) {
    for (std::string_view name : BUTTONS) {
        auto* button = getUIChild<Button>(name);
        button->setTouchEnabled(on && !(button == _help && _helpClosed));
    }
}

// Touches go off first, so a second press cannot start another slide during this one. Opening
// moves to half the panel's width, 150 for a panel of 300, and closing to CLOSED_X. Target and
// arrow scale are both taken before _open flips. The arrow mirrors only on arrival, when the guide
// is also told that the arrow's step is done.
void CatchExtraPanel::slide() {
    setButtonsTouch(false);
    const float targetX = _open ? CLOSED_X : _panel->size().width / 2;
    const float arrowScale = _open ? 1 : -1;
    _open = !_open;
    runAction(sequence(moveTo(SLIDE_SECONDS, {targetX, position().y}), call([this, arrowScale] {
                           setButtonsTouch(true);
                           _arrow->setScaleX(arrowScale);
                           ctrls().get<GuideCtrl>().doNextLimit(_arrow->name());
                       })));
}

}  // namespace ondavel
