#pragma once

#include <cstdint>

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
// Signs the day (1 to 7) of this week: today, or a missed day made up.
inline constexpr Request<int32_t, NoBody> getDayAward{ModuleNumber::code(ModuleNumber::sign, 0x02)};
// Claims the box (1 to 3) that the week's signed days earned.
inline constexpr Request<int32_t, NoBody> getWeekAward{ModuleNumber::code(ModuleNumber::sign, 0x03)};
}  // namespace M_Sign

void addSignMessages(Catalogue& catalogue);

}  // namespace ondavel
