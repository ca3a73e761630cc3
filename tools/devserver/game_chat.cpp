// Quick chat: a preset of the client's chat table said by one player goes back to everyone in the speaker's room,
// the speaker too.
#include "app/messages/m_chat.h"
#include "config/chat_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/chat.pb.h"

namespace ondavel {

void addChatRequests(GameRoutes& routes, ServerState& state, RoomAudience roomOf) {
    routes.forRole(M_Chat::speakToWorld, [&state, roomOf = std::move(roomOf)](GameClient& speaker, RoleRecord& role,
                                                                              const chat::SpeakMsg& said) {
        if (!state.table<ChatConfig>().find(said.msg_id())) return Reply<NoBody>(refuse(SystemError::argument));
        chat::ChatMsg msg;
        msg.set_msg_id(said.msg_id());
        msg.set_sender(role.id);
        roomOf(speaker, [&](GameClient& listener) { listener.push(M_Chat::onSpeakToWorld, msg); });
        return Reply<NoBody>(NoBody{});
    });
}

}  // namespace ondavel
