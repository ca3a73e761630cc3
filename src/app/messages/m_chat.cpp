/*
 * Enters the room chat pair in the catalogue: the request that says a preset and the push that
 * brings it to the players.
 */
#include "app/messages/m_chat.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/chat.pb.h"

namespace ondavel {

void addChatMessages(Catalogue& catalogue) {
    // The view points at a string literal, which lives as long as the program, so a copy of it
    // stays valid after this call.
    constexpr std::string_view module = "chat";
    const auto& service = SERVICE::CHAT;
    catalogue.add(M_Chat::speakToWorld, module, "speakToWorld", {service, "快捷聊天"});
    catalogue.add(M_Chat::onSpeakToWorld, module, "onSpeakToWorld", {service, "收到快捷聊天"});
}

}  // namespace ondavel
