#pragma once

#include <cstdint>

#include "lib/session/message_handle.h"

namespace role {
class ChangeBagStatus;
class ChangeRoleInfo;
class ChargeSuccessInfo;
class EndGun;
class FundJoinStatus;
class RoleInfo;
class Setting;
}  // namespace role

namespace ondavel {

class Catalogue;

namespace M_Role {
// The body is the role id.
inline constexpr Request<int32_t, role::RoleInfo> getRoleInfo{0x0301};
inline constexpr Request<NoBody, role::Setting> getSeting{0x0302};
inline constexpr Request<role::Setting, NoBody> saveSeting{0x0303};
// The answer is a row of the returning-player gifts; 0: none.
inline constexpr Request<NoBody, int32_t> getReturnStatus{0x0304};
inline constexpr Request<NoBody, NoBody> getReturnAward{0x0305};
// The body of these two is the client's version code.
inline constexpr Request<int32_t, role::ChangeBagStatus> getChangeBagStatus{0x0306};
inline constexpr Request<int32_t, NoBody> getChangeBagAward{0x0307};
// 1 once the role has made its first recharge.
inline constexpr Request<NoBody, int32_t> getFirstChargeInfo{0x0308};
inline constexpr Request<NoBody, role::FundJoinStatus> getFundJoinsStatus{0x0309};
inline constexpr Request<role::ChangeRoleInfo, NoBody> changeRoleInfo{0x030a};
// The fishing screen has loaded.
inline constexpr Request<NoBody, NoBody> loadOver{0x030b};
// Claims the cards the golden cannon gathered.
inline constexpr Request<NoBody, NoBody> useGoldEnergy{0x030c};

// New balances.
inline constexpr Push<int64_t> onGoldUpdate{0x030d};
inline constexpr Push<int32_t> onTreasureUpdate{0x030e};
// The new cumulative recharge.
inline constexpr Push<int64_t> onChargeNumUpdate{0x030f};
inline constexpr Push<role::EndGun> onGetActivityGun{0x0310};
// A timed cannon, by id, has ended.
inline constexpr Push<int32_t> onActivityGunEnd{0x0311};
inline constexpr Push<NoBody> onGetGoldGun{0x0312};
// A purchase for development builds, which have no payment: the body is the shop row bought. The server counts it as
// paid and follows with the same pushes as for a real one.
inline constexpr Request<int32_t, NoBody> shopTest{0x0313};
// A purchase has been counted; the balance pushes come on their own.
inline constexpr Push<role::ChargeSuccessInfo> onChargeSuccess{0x0314};
}  // namespace M_Role

void addRoleMessages(Catalogue& catalogue);

}  // namespace ondavel
