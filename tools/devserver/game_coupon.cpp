// The coupons: every role has three openings and nothing opened, with the next opening a recharge away.
#include "app/messages/m_coupon.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "proto/coupon.pb.h"

namespace ondavel {
namespace {

constexpr int32_t openings = 3;
constexpr int64_t nextOpeningCharge = 60'000;

}  // namespace

void addCouponRequests(GameRoutes& routes, ServerState&) {
    routes.forRole(M_Coupon::getInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<coupon::CouponInfo> {
        coupon::CouponInfo info;
        info.set_left_times(openings);
        info.set_need_charge(nextOpeningCharge);
        return info;
    });
}

}  // namespace ondavel
