// The coupons: every role has three openings. Each opening shows a face among those with fewer than three cards on the
// board, picked by the role and the card; a prize becomes claimable when its set is complete, and a claim pays it at
// once by the balance pushes and keeps it among the role's coupon prizes.
#include <algorithm>

#include "app/errors/activity_error.h"
#include "app/messages/m_coupon.h"
#include "config/coupon_award.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/coupon.pb.h"

namespace ondavel {
namespace {

constexpr int64_t nextOpeningCharge = 60'000;
constexpr int32_t faces = 4;
constexpr int32_t perFace = 3;
constexpr int32_t claimable = 1;
constexpr int32_t claimed = 2;

int32_t count(const RoleRecord& role, int32_t face) {
    return static_cast<int32_t>(std::count(role.couponFaces.begin(), role.couponFaces.end(), face));
}

coupon::CouponInfo infoOf(const RoleRecord& role) {
    coupon::CouponInfo info;
    for (size_t i = 0; i < role.couponFaces.size(); ++i) {
        if (role.couponFaces[i] == 0) continue;
        coupon::CouponCard& card = *info.add_cards();
        card.set_pos(static_cast<int32_t>(i + 1));
        card.set_type(role.couponFaces[i]);
    }
    for (size_t i = 0; i < role.couponStates.size(); ++i) {
        if (role.couponStates[i] == 0) continue;
        coupon::CouponAwardState& state = *info.add_award_states();
        state.set_index(static_cast<int32_t>(i + 1));
        state.set_state(role.couponStates[i]);
    }
    info.set_left_times(role.couponLeft);
    const bool allOpened = count(role, 0) == 0;
    info.set_need_charge(allOpened ? 0 : nextOpeningCharge);
    return info;
}

}  // namespace

void addCouponRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Coupon::getInfo,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<coupon::CouponInfo> { return infoOf(role); });
    routes.forRole(M_Coupon::openCard, [&state](GameClient&, RoleRecord& role, int32_t pos) -> Reply<int32_t> {
        if (pos < 1 || pos > static_cast<int32_t>(role.couponFaces.size())) return refuse(SystemError::argument);
        int32_t& face = role.couponFaces[static_cast<size_t>(pos - 1)];
        if (face != 0) return refuse(ActivityError::couponCardOpened);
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
