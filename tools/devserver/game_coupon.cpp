// The coupons: every role has three openings, and each recharge target of coupon_recharge that its recharge total
// reaches earns one more. Each opening shows a face among those with fewer than three cards on the
// board, picked by the role and the card; a prize becomes claimable when its set is complete, and a claim pays it at
// once by the balance pushes and keeps it among the role's coupon prizes.
#include <algorithm>

#include "app/errors/activity_error.h"
#include "app/messages/m_coupon.h"
#include "config/coupon_award.h"
#include "config/coupon_recharge.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/coupon.pb.h"

namespace ondavel {
namespace {

constexpr int32_t faces = 4;
constexpr int32_t perFace = 3;
constexpr int32_t claimable = 1;
constexpr int32_t claimed = 2;

int32_t count(const RoleRecord& role, int32_t face) {
    return static_cast<int32_t>(std::count(role.couponFaces.begin(), role.couponFaces.end(), face));
}

// An opening for each target reached since the last count, as long as cards are left to open.
void credit(ServerState& state, RoleRecord& role) {
    for (const CouponRecharge& row : state.table<CouponRecharge>().rows())
        if (row.amount > role.couponCharged && row.amount <= role.chargeNum) ++role.couponLeft;
    role.couponCharged = std::max(role.couponCharged, role.chargeNum);
    role.couponLeft = std::min(role.couponLeft, count(role, 0));
}

int64_t needCharge(ServerState& state, const RoleRecord& role) {
    if (count(role, 0) == 0) return 0;
    for (const CouponRecharge& row : state.table<CouponRecharge>().rows())
        if (row.amount > role.chargeNum) return row.amount - role.chargeNum;
    return 0;
}

coupon::CouponInfo infoOf(ServerState& state, RoleRecord& role) {
    credit(state, role);
    coupon::CouponInfo info;
    for (size_t i = 0; i < role.couponFaces.size(); ++i) {
        if (role.couponFaces[i] == 0) continue;
        coupon::CouponCard& card = *info.add_cards();
        card.set_pos(static_cast<int32_t>(i + 1));
        card.set_type(role.couponFaces[i]);
    }
    for (size_t i = 0; i < role.couponStates.size(); ++i) {
        if (role.couponStates[i] == 0) continue;
        coupon::CouponAwardState& prize = *info.add_award_states();
        prize.set_index(static_cast<int32_t>(i + 1));
        prize.set_state(role.couponStates[i]);
    }
    info.set_left_times(role.couponLeft);
    info.set_need_charge(needCharge(state, role));
    return info;
}

}  // namespace

void addCouponRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Coupon::getInfo, [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<coupon::CouponInfo> {
        return infoOf(state, role);
    });
    routes.forRole(M_Coupon::openCard, [&state](GameClient&, RoleRecord& role, int32_t pos) -> Reply<int32_t> {
        if (pos < 1 || pos > static_cast<int32_t>(role.couponFaces.size())) return refuse(SystemError::argument);
        int32_t& face = role.couponFaces[static_cast<size_t>(pos - 1)];
        if (face != 0) return refuse(ActivityError::couponCardOpened);
        credit(state, role);
        if (role.couponLeft <= 0) return refuse(ActivityError::couponTimesNotEnough);
        std::vector<int32_t> open;
        for (int32_t f = 1; f <= faces; ++f)
            if (count(role, f) < perFace) open.push_back(f);
        // The same role's same card shows the same face in every run, whatever else drew from the server's chance.
        face = open[static_cast<size_t>(role.id * 7 + pos * 5) % open.size()];
        --role.couponLeft;
        for (const CouponAward& row : state.table<CouponAward>().rows()) {
            if (row.id < 1 || row.id > static_cast<int>(role.couponStates.size())) continue;
            int32_t& prize = role.couponStates[static_cast<size_t>(row.id - 1)];
            if (prize == 0 && count(role, row.type) == row.num) prize = claimable;
        }
        return face;
    });
    routes.forRole(M_Coupon::getAward, [&state](GameClient& client, RoleRecord& role, int32_t id) -> Reply<NoBody> {
        const CouponAward* row = state.table<CouponAward>().find(id);
        if (!row || id > static_cast<int32_t>(role.couponStates.size())) return refuse(SystemError::argument);
        int32_t& prize = role.couponStates[static_cast<size_t>(id - 1)];
        if (prize != claimable) return refuse(ActivityError::couponAwardNotReady);
        prize = claimed;
        giveAward(client, role, row->award, state.now());
        role.couponPrizes.push_back({row->content, state.now(), 1});
        return NoBody{};
    });
    routes.forRole(M_Coupon::getPrizes, [](GameClient&, RoleRecord& role, NoBody) -> Reply<coupon::CouponPrizes> {
        coupon::CouponPrizes prizes;
        for (const PrizeRecord& record : role.couponPrizes) {
            coupon::CouponPrize& item = *prizes.add_items();
            item.set_goods_name(record.goodsName);
            item.set_time(record.time);
            item.set_status(record.status);
        }
        return prizes;
    });
}

}  // namespace ondavel
