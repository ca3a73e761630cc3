#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace fund {
class JoinInfo;
}  // namespace fund

namespace ondavel {

class Catalogue;

namespace M_Fund {
// Buys entries in the open round of a prize; the server charges the cards and draws a round that fills.
inline constexpr Request<fund::JoinInfo, NoBody> join{ModuleNumber::code(ModuleNumber::fund, 0x01)};
// Trades treasure cards for the exchange shop's item of the body's id.
inline constexpr Request<int32_t, NoBody> exchange{ModuleNumber::code(ModuleNumber::fund, 0x02)};
}  // namespace M_Fund

void addFundMessages(Catalogue& catalogue);

}  // namespace ondavel
