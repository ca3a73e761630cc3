/*
 * Asks for one room's password and sends it together with the room's id. onCreate must run before
 * show, which writes to the widgets found there; show also stores the id that enter sends later.
 */
#include "app/views/vip_room/vip_room_pwd.h"

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/views/view_mgr.h"
#include "app/views/vip_room/vip_password_box.h"
#include "app/views/vip_room/vip_room_view_name.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"

namespace ondavel {

VipRoomPwd::VipRoomPwd() : ViewBase(UI_FILE) {}

void VipRoomPwd::onCreate() {
    updateLayoutSize();
    enableMask(true);
    needUIChild<Widget>("pnlBg").onClick([this] { hide(); });
    needUIChild("pnlContent");
    _title = &needUIChild<Text>("txtPasswordTitle");
    needUIChild<Text>("txtPwdTitle").setText(_T("VIP_ROOM_PWD_TITLE"));
    _password = &addVipPasswordBox(needUIChild("pnlPwd"));
    auto& enterButton = needUIChild<Button>("btnEnter");
    needChild<Text>(enterButton, "txtBtn").setText(_T("VIP_ROOM_CREATE_BTN_LABEL"));
    enterButton.onClick([this] { enter(); });
}

void VipRoomPwd::show(int32_t roomId) {
    // Remembered because the button's handler knows only the panel, not the room it was opened
    // for.
    _roomId = roomId;
    _title->setText(fmt::sprintf(_T("VIP_ROOM_ID"), roomId));
    _password->setText("");
    setVisible(true);
}

// The success callback captures nothing and closes the window by name, so it does not depend on
// this panel still existing when the answer comes.
void VipRoomPwd::enter() {
    // A wrong password comes back as the server's tip, and the panel stays.
    ctrls().get<CatchFishCtrl>().enterVipRoom({.roomId = _roomId, .password = _password->text()},
                                              [] { viewMgr().close(VIP_ROOM_VIEW); });
}

}  // namespace ondavel
