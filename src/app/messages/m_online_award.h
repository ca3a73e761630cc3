#pragma once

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
}  // namespace M_OnlineAward

void addOnlineAwardMessages(Catalogue& catalogue);

}  // namespace ondavel
