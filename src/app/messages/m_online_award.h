#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace online_award {
class OnlineAwardInfo;
}  // namespace online_award

namespace ondavel {

class Catalogue;

namespace M_OnlineAward {
// The day's time online and the steps claimed.
inline constexpr Request<NoBody, online_award::OnlineAwardInfo> getInfo{
    ModuleNumber::code(ModuleNumber::onlineAward, 0x01)};
// Claims the step of an online_award row; the answer is the day's state after the claim.
inline constexpr Request<int32_t, online_award::OnlineAwardInfo> receiveAward{
    ModuleNumber::code(ModuleNumber::onlineAward, 0x02)};
}  // namespace M_OnlineAward

void addOnlineAwardMessages(Catalogue& catalogue);

}  // namespace ondavel
