#pragma once

#include <cstdint>

#include "app/messages/module_number.h"
#include "lib/session/message_handle.h"

namespace seven_day {
class SevenDayInfo;
}  // namespace seven_day

namespace ondavel {

class Catalogue;

namespace M_SevenDay {
inline constexpr Request<NoBody, seven_day::SevenDayInfo> getInfo{ModuleNumber::code(ModuleNumber::sevenDay, 0x01)};
// Claim a day's login award or recharge award, by the day's number from 1.
inline constexpr Request<int32_t, NoBody> getLoginAward{ModuleNumber::code(ModuleNumber::sevenDay, 0x02)};
inline constexpr Request<int32_t, NoBody> getChargeAward{ModuleNumber::code(ModuleNumber::sevenDay, 0x03)};
}  // namespace M_SevenDay

void addSevenDayMessages(Catalogue& catalogue);

}  // namespace ondavel
