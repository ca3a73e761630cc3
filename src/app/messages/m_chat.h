#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace chat {
class ChatMsg;
class SpeakMsg;
}  // namespace chat

namespace ondavel {

class Catalogue;

namespace M_Chat {
// Says a preset to the room; the server answers every player in it, the speaker too, by `onSpeakToWorld`.
inline constexpr Request<chat::SpeakMsg, NoBody> speakToWorld{ModuleNumber::code(ModuleNumber::chat, 0x01)};
// A preset said in the room.
inline constexpr Push<chat::ChatMsg> onSpeakToWorld{ModuleNumber::code(ModuleNumber::chat, 0x02)};
}  // namespace M_Chat

void addChatMessages(Catalogue& catalogue);

}  // namespace ondavel
