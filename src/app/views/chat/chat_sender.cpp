#include "app/views/chat/chat_sender.h"

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

std::optional<ChatSender> findChatSender(int32_t roleId) {
    if (!ctrls().has<CatchFishCtrl>()) return std::nullopt;
    const catch_fish::RoomInfo* room = ctrls().get<CatchFishCtrl>().getModel().getRoomInfo();
    if (!room) return std::nullopt;
    for (const auto& player : room->players())
        if (player.role_id() == roleId) return ChatSender{.nickname = player.nickname(), .pos = player.pos()};
    return std::nullopt;
}

}  // namespace ondavel
