#pragma once

#include <cstdint>

#include "lib/session/message_handle.h"

namespace activity {
class ActivityTime;
class ActivityTimeList;
class RollInfo;
class AwardItem;
class RechargeTierInfo;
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

// A completed share; the answer is the day's share award, of amount 0 when there is none.
inline constexpr Request<NoBody, activity::AwardItem> shareSuccess{0x0a40};
// The daily and the cumulative recharge: the tiers' states and what was recharged; a claim names its tier.
inline constexpr Request<NoBody, activity::RechargeTierInfo> getDailyRechargeInfo{0x0a41};
inline constexpr Request<int32_t, NoBody> getDailyRechargeAward{0x0a42};
inline constexpr Request<NoBody, activity::RechargeTierInfo> getRoundRechargeInfo{0x0a43};
inline constexpr Request<int32_t, NoBody> getRoundRechargeAward{0x0a44};
// A tier's award paid; the client does not listen.
inline constexpr Push<activity::AwardItem> onDaySendAward{0x0a45};
inline constexpr Push<activity::AwardItem> onRoundSendAward{0x0a46};
}  // namespace M_Activity

void addActivityMessages(Catalogue& catalogue);

}  // namespace ondavel
