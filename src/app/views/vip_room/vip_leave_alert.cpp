/*
 * Asks the player to confirm before a private room is left, passing the caller's action on as the
 * handler of the alert's one listed button.
 */
#include "app/views/vip_room/vip_leave_alert.h"

#include "app/app.h"
#include "app/views/view_mgr.h"

namespace ondavel {

void confirmLeavingVipRoom(std::function<void()> proceed) {
    viewMgr().alert({
        .size = {400, 200},
        .type = AlertViewType::CONFIRM,
        .title = _T("ANNOUNCEMENT_TITLE"),
        .content = _T("VIP_ROOM_ALERT"),
        .buttons = {{.handler = std::move(proceed)}},
        .name = VIP_LEAVE_ALERT,
    });
}

}  // namespace ondavel
