#pragma once

// The enumerations that the activities share.
namespace ondavel::ActivityConst {

// The type tabs of the activity centre.
namespace TypeTab {
inline constexpr int WELFARE = 1;
inline constexpr int ACTIVITY = 2;
}  // namespace TypeTab

// A box or tier of an activity: not reached, claimable, claimed.
namespace Status {
inline constexpr int NOT_RECEIVE = 1;
inline constexpr int CAN_RECEIVE = 2;
inline constexpr int HAVE_RECEIVE = 3;
}  // namespace Status

namespace Type {
inline constexpr int ORDINARY = 1;
inline constexpr int RECHARGE = 2;
}  // namespace Type

// An online award or daily task: not reached, claimable, claimed.
namespace GotType {
inline constexpr int CANNT_GET = 1;
inline constexpr int CAN_GET = 2;
inline constexpr int GOT = 3;
}  // namespace GotType

// A day of the weekly sign-in.
namespace DaySignState {
inline constexpr int SIGN = 1;
inline constexpr int SIGNED = 2;
inline constexpr int MEND_SIGN = 3;
inline constexpr int TIME_NOT_YET = 4;
}  // namespace DaySignState

// A box of the weekly sign-in.
namespace WeekSignState {
inline constexpr int CANNOT_GET = 1;
inline constexpr int GET = 2;
inline constexpr int GOT = 3;
}  // namespace WeekSignState

// The server's activity ids, which are also the rows of the activity table.
namespace ActivityIds {
inline constexpr int RECHARGE_DISK = 1;
inline constexpr int GOLD_BAG = 2;
inline constexpr int FRUIT = 3;
inline constexpr int RED_PACKET = 4;
inline constexpr int BIND_PHONE = 5;
inline constexpr int DAY_SHARE = 6;
inline constexpr int BOSS_COMING = 7;
inline constexpr int ARENA_RANK = 8;
inline constexpr int DAY_TASK = 9;
inline constexpr int DAY_SIGN = 10;
inline constexpr int LUCKY_BAG = 11;
inline constexpr int MONTH_SIGN = 12;
inline constexpr int WISHWELL = 13;
inline constexpr int BOWL = 14;
inline constexpr int HUNT = 15;
inline constexpr int COUPON = 16;
inline constexpr int WECHAT = 17;
inline constexpr int CRAZY_BOX = 18;
inline constexpr int BLESSING = 19;
}  // namespace ActivityIds

}  // namespace ondavel::ActivityConst
