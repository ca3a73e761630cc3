#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace red_money {
class RedPacketResult;
}  // namespace red_money

namespace ondavel {

class Catalogue;

// The red-packet rain that the server runs while players fish.
namespace M_RedMoney {
// 1 while the rain runs.
inline constexpr Request<NoBody, int32_t> getActivityStatus{ModuleNumber::code(ModuleNumber::redMoney, 0x01)};
inline constexpr Push<NoBody> onStart{ModuleNumber::code(ModuleNumber::redMoney, 0x02)};
inline constexpr Push<NoBody> onEnd{ModuleNumber::code(ModuleNumber::redMoney, 0x03)};
// Packets have been handed out, to be opened for a while.
inline constexpr Push<NoBody> onMoneySend{ModuleNumber::code(ModuleNumber::redMoney, 0x04)};
// Opens one of the packets handed out: what it held, and who got how much.
inline constexpr Request<NoBody, red_money::RedPacketResult> openBag{ModuleNumber::code(ModuleNumber::redMoney, 0x05)};
}  // namespace M_RedMoney

void addRedMoneyMessages(Catalogue& catalogue);

}  // namespace ondavel
