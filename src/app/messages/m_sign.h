#pragma once

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace sign {
class WeekSignInfo;
}  // namespace sign

namespace ondavel {

class Catalogue;

namespace M_Sign {
// The week's sign-in.
inline constexpr Request<NoBody, sign::WeekSignInfo> getInfo{ModuleNumber::code(ModuleNumber::sign, 0x01)};
}  // namespace M_Sign

void addSignMessages(Catalogue& catalogue);

}  // namespace ondavel
