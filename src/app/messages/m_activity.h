#pragma once

#include <cstdint>

#include "lib/session/message_handle.h"

namespace activity {
class ActivityTime;
class ActivityTimeList;
class RollInfo;
}  // namespace activity

namespace ondavel {

class Catalogue;

namespace M_Activity {
// Every activity's time window.
inline constexpr Request<NoBody, activity::ActivityTimeList> getActivityTime{0x0a01};
// One window changed.
inline constexpr Push<activity::ActivityTime> onActivityTimeUpdate{0x0a02};
// The recharge wheel's rolls and won sectors.
inline constexpr Request<NoBody, activity::RollInfo> getRollInfo{0x0a03};
// A recharge changed them.
inline constexpr Push<activity::RollInfo> onRollInfoUpdate{0x0a04};
// One roll of the recharge wheel; answers the won sector.
inline constexpr Request<NoBody, int32_t> rollDisk{0x0a21};
}  // namespace M_Activity

void addActivityMessages(Catalogue& catalogue);

}  // namespace ondavel
