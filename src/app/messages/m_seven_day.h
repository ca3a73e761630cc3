#pragma once

#include "lib/session/message_handle.h"

namespace seven_day {
class SevenDayInfo;
}  // namespace seven_day

namespace ondavel {

class Catalogue;

namespace M_SevenDay {
inline constexpr Request<NoBody, seven_day::SevenDayInfo> getInfo{0x1601};
}  // namespace M_SevenDay

void addSevenDayMessages(Catalogue& catalogue);

}  // namespace ondavel
