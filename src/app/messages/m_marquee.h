#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace marquee {
class KeyWordMsg;
class MarqueeItem;
class MarqueeList;
}  // namespace marquee

namespace ondavel {

class Catalogue;

namespace M_Marquee {
// The messages waiting to scroll, once, when the banner comes up.
inline constexpr Request<NoBody, marquee::MarqueeList> getMessage{ModuleNumber::code(ModuleNumber::marquee, 0x01)};
// A template message with the words for its placeholders.
inline constexpr Push<marquee::KeyWordMsg> onSendMsgByKeyWord{ModuleNumber::code(ModuleNumber::marquee, 0x02)};
// A whole message.
inline constexpr Push<marquee::MarqueeItem> onSendMsgBySentence{ModuleNumber::code(ModuleNumber::marquee, 0x03)};
// Replaces the queued message of the same id.
inline constexpr Push<marquee::MarqueeItem> onAltMsg{ModuleNumber::code(ModuleNumber::marquee, 0x04)};
// The id of the queued message to delete.
inline constexpr Push<int32_t> onDelMsg{ModuleNumber::code(ModuleNumber::marquee, 0x05)};
}  // namespace M_Marquee

void addMarqueeMessages(Catalogue& catalogue);

}  // namespace ondavel
