/*
 * Fills the models with made-up players and messages so that the chat view can be shown on the
 * gallery stage, with one tab for each of its two pages. The session comes first, then the room,
 * then the chat.
 */
#include "app/views/chat/chat_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/chat_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/chat/chat_view.h"

namespace ondavel {

ChatViewParams chatSample(GalleryStage& stage) {
    // A session that is already there is kept.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    RoomInfo room;
    const std::pair<int32_t, const char*> players[] = {{10001, "Marlin"}, {10002, "珊瑚船长"}, {10003, "<b>Reef</b>"}};
    // Raised before use, so the seats are 1, 2 and 3.
    int seat = 0;
    for (const auto& [roleId, nickname] : players)
        room.players[roleId] = PlayerInfo{.roleId = roleId, .pos = ++seat, .nickname = nickname};
    ctrls().get<CatchFishCtrl>().getModel().setRoomInfo(room);
    ChatModel& chat = ctrls().get<ChatCtrl>().getModel();
    // Filled only when empty, so opening the sample again does not add the same five messages.
    if (chat.getMsgList().empty()) {
        chat.onSpeakToWorld({.msgId = 23, .sender = 10002});
        chat.onSpeakToWorld({.msgId = 7, .sender = 10001});
        chat.onSpeakToWorld({.msgId = 22, .sender = 10003});
        // This sender is not among the room's players above.
        chat.onSpeakToWorld({.msgId = 28, .sender = 99999});
        chat.onSpeakToWorld({.msgId = 24, .sender = 10001});
    }
    stage.tab<ChatView>("msg", [](ChatView& view) { view.selectTab(ChatView::MSG); });
    stage.tab<ChatView>("chat", [](ChatView& view) { view.selectTab(ChatView::CHAT); });
    return {};
}

}  // namespace ondavel
