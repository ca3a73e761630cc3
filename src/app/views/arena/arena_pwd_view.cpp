/*
 * Asks for a locked room's password and sends the join request with it. The room data is kept in
 * the view from construction on; onCreate fills the texts and wires the buttons, and both ways to
 * confirm end in join(), which reads the box at that moment.
 */
#include "app/views/arena/arena_pwd_view.h"

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/views/arena/arena_password_box.h"
#include "app/views/arena/arena_room_name.h"
#include "config/arena_config.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/text.h"

namespace ondavel {

ArenaPwdView::ArenaPwdView(ArenaPwdViewParams params) : ViewBase(UI_FILE), _params(std::move(params)) {}

void ArenaPwdView::onCreate() {
    updateLayoutSize();
    enableMask(true);
    const ArenaRoom& room = _params.room;
    if (const ArenaConfig* row = findArenaConfig(_C<ArenaConfig>(), room.type, room.level))
        needUIChild<Text>("txtPasswordTitle").setText(arenaRoomName(*row, room.roomId));
    needUIChild<Text>("txtPwdTitle").setText(_T("VIP_ROOM_PWD_TITLE"));
    _password = &addArenaPasswordBox(needUIChild("pnlPwd"), PASSWORD_SIZE);
    needUIChild<Widget>("pnlBg").onClick([this] { viewMgr().close(*this); });
    auto& enter = needUIChild<Button>("btnEnter");
    needChild<Text>(enter, "txtBtn").setText(_T("ARENA_JOIN_LABEL"));
    // Whether the player waits elsewhere is asked at the click, not at creation, since that can
    // change while the prompt is open.
    enter.onClick([this] {
        if (!ctrls().get<ArenaCtrl>().getModel().isJoin()) return join();
        viewMgr().alert({.type = AlertViewType::CONFIRM,
                         .title = _T("ARENA_TITLE"),
                         .content = _T("ARENA_JOIN_OTHER"),
                         .buttons = {{.handler = [self = Ref<ArenaPwdView>(this)] {
                             // The answer may come after this view is gone, so the handler tests a
                             // Ref instead of capturing this.
                             if (self) self->join();
                         }}}});
    });
}

void ArenaPwdView::join() {
    const ArenaRoom& room = _params.room;
    ctrls().get<ArenaCtrl>().joinArena(
        {.roomId = room.roomId, .type = room.type, .level = room.level, .password = _password->text()});
}

}  // namespace ondavel
