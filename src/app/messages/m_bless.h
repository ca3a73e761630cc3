#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace bless {
class BlessInfo;
class GoodsRecords;
}  // namespace bless

namespace ondavel {

class Catalogue;

namespace M_Bless {
// The luck of every prize the role has blessed.
inline constexpr Request<NoBody, bless::BlessInfo> getInfo{ModuleNumber::code(ModuleNumber::bless, 0x01)};
// Blesses the prize of the body; the server charges, pays the consolation and answers the prize's new luck (0: won).
inline constexpr Request<int32_t, int32_t> bless{ModuleNumber::code(ModuleNumber::bless, 0x02)};
// Claims the prize of the body once its luck is full; its luck goes back to 0.
inline constexpr Request<int32_t, NoBody> getAward{ModuleNumber::code(ModuleNumber::bless, 0x03)};
// The role's own prizes.
inline constexpr Request<NoBody, bless::GoodsRecords> getGoodsRecords{ModuleNumber::code(ModuleNumber::bless, 0x04)};
}  // namespace M_Bless

void addBlessMessages(Catalogue& catalogue);

}  // namespace ondavel
