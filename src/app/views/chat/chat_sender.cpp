/*
 * Looks up a player of the current room through the catch-fish controller's model and copies out
 * the nickname and seat.
 */
#include "app/views/chat/chat_sender.h"

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"

namespace ondavel {

std::optional<ChatSender> findChatSender(int32_t roleId) {
    if (!ctrls().has<CatchFishCtrl>()) return std::nullopt;
    const PlayerInfo* player = ctrls().get<CatchFishCtrl>().getModel().getPlayerInfo(roleId);
    if (!player) return std::nullopt;
    return ChatSender{.nickname = player->nickname, .pos = player->pos};
}

}  // namespace ondavel
