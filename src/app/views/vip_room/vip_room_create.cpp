/*
 * Lets the player choose a password and a minimum level, and sends both to the controller.
 * onCreate looks up the widgets that the other methods use, so it must run before show or
 * toggleList. The chosen minimum is kept nowhere but in the text of _minLevel, which minGunLevel
 * parses back into a number when the room is created.
 */
#include "app/views/vip_room/vip_room_create.h"

#include <charconv>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/utils/global.h"
#include "app/views/component/drop_list.h"
#include "app/views/view_mgr.h"
#include "app/views/vip_room/vip_password_box.h"
#include "app/views/vip_room/vip_room_view_name.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace ondavel {

VipRoomCreate::VipRoomCreate() : ViewBase(UI_FILE) {}

void VipRoomCreate::onCreate() {
    updateLayoutSize();
    enableMask(true);
    needUIChild<Widget>("pnlBg").onClick([this] { hide(); });
    needUIChild<Text>("txtCreateTitle").setText(_T("VIP_ROOM_CREATE"));
    needUIChild<Text>("txtPwdTitle").setText(_T("VIP_ROOM_PWD_TITLE"));
    needUIChild<Text>("txtMinLevelTitle").setText(_T("VIP_ROOM_MIN_LEVEL_TITLE"));
    _password = &addVipPasswordBox(needUIChild("pnlPwd"));
    _minLevel = &needUIChild<Text>("txtMinLevel");
    _list = &needUIChild("pnlMinLevelList");
    needUIChild<Widget>("pnlMinLevel").onClick([this] { toggleList(); });
    needUIChild<Text>("txtCreateCost").setText(fmt::format("{}", global().CREATE_VIP_ROOM_COST));
    needUIChild("imgCreateCost");
    auto& createButton = needUIChild<Button>("btnCreate");
    needChild<Text>(createButton, "txtBtn").setText(_T("VIP_ROOM_CREATE_BTN_LABEL"));
    createButton.onClick([this] { create(); });
    needUIChild<Button>("btnClose").onClick([this] { hide(); });
    fillList();
    _list->setVisible(false);
}

// Runs once, from onCreate: rows are appended without clearing the list, so a second call would
// double them. The no-limit row comes first, then one row per configured level.
void VipRoomCreate::fillList() {
    auto& list = needUIChild<ListView>("listMinLevel");
    std::vector<std::string> choices{_T("VIP_ROOM_MIN_LEVEL_NO_LIMIT")};
    for (int level : global().VIP_ROOM_LEVEL_LIMIT) choices.push_back(fmt::format("{}", level));
    for (const std::string& choice : choices) {
        auto& row = list.pushBackItem(dropList::row("pnlLevelItem", choice, ITEM_SIZE, ITEM_FONT_SIZE));
        // The row keeps its own copy of the choice, since the vector is gone when fillList
        // returns.
        row.onClick([this, choice] { choose(choice); });
    }
}

void VipRoomCreate::choose(const std::string& choice) {
    _list->setVisible(false);
    _minLevel->setText(choice);
    dropList::mark(needUIChild<ListView>("listMinLevel"), choice);
}

void VipRoomCreate::show() {
    _password->setText("");
    // Going through choose resets the text, the lit row and the drop-down together.
    choose(_T("VIP_ROOM_MIN_LEVEL_NO_LIMIT"));
    setVisible(true);
}

void VipRoomCreate::toggleList() {
    _list->setVisible(!_list->visible());
}

int VipRoomCreate::minGunLevel() const {
    const std::string& text = _minLevel->text();
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be a number: "500" gives 500, while words, an empty text, a number with
    // a tail such as "500x" or one too large for int all give 0, no minimum.
    return error == std::errc() && end == text.data() + text.size() ? level : 0;
}

void VipRoomCreate::create() {
    // The server charges the price and checks the cannon against the minimum.
    ctrls().get<CatchFishCtrl>().createVipRoom({.password = _password->text(), .minGunLevel = minGunLevel()},
                                               [] { viewMgr().close(VIP_ROOM_VIEW); });
}

}  // namespace ondavel
