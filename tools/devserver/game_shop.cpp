// The shop: which rows a role has bought, the days of month card it has left, and the development builds' test
// purchase, which the server counts as paid: the row's goods (and its first-buy goods the first time) go to the
// role by their balance pushes, the price to its cumulative recharge, and the success push follows.
#include <algorithm>

#include "app/messages/m_role.h"
#include "app/messages/m_shop.h"
#include "config/material.h"
#include "config/shop_gold.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/role.pb.h"
#include "proto/shop.pb.h"

namespace ondavel {
namespace {

constexpr int64_t secondsPerDay = 86'400;
constexpr int64_t monthCardDays = 30;
// The recharge activities count recharges in fen.
constexpr int64_t fenPerYuan = 100;

shop::ShopStatusInfo status(ServerState& state, const RoleRecord& role) {
    shop::ShopStatusInfo info;
    for (const ShopGold& row : state.table<ShopGold>().rows()) {
        shop::ShopIndexStatus* entry = info.add_gold();
        entry->set_shop_index(row.id);
        entry->set_status(role.boughtRows.count(row.id) > 0);
    }
    return info;
}

int32_t daysLeft(const RoleRecord& role, int64_t now) {
    if (role.monthCardEnd <= now) return 0;
    return static_cast<int32_t>((role.monthCardEnd - now + secondsPerDay - 1) / secondsPerDay);
}

Reply<NoBody> testPurchase(ServerState& state, GameClient& client, RoleRecord& role, int32_t id) {
    const ShopGold* row = state.table<ShopGold>().find(id);
    if (!row) return refuse(SystemError::argument);
    const bool first = role.boughtRows.insert(id).second;
    int64_t gold = 0;
    auto give = [&](const GoodsAward& award) {
        giveAward(client, role, award, state.now());
        if (award.goodsId == Material::GOLD) gold += award.amount;
    };
    std::for_each(row->goods.begin(), row->goods.end(), give);
    if (first) std::for_each(row->firstBuy.begin(), row->firstBuy.end(), give);
    if (row->isMonthCard())
        role.monthCardEnd = std::max(role.monthCardEnd, state.now()) + monthCardDays * secondsPerDay;
    role.chargeNum += row->price;
    role.recharges.push_back({.time = state.now(), .amount = row->price * fenPerYuan});
    client.push(M_Role::onChargeNumUpdate, role.chargeNum);
    role::ChargeSuccessInfo success;
    success.set_shop_index(id);
    success.set_is_first(first);
    success.set_gold_amount(gold);
    client.push(M_Role::onChargeSuccess, success);
    return NoBody{};
}

}  // namespace

bool payOrder(ServerState& state, GameClient& client, RoleRecord& role, int32_t rowId) {
    if (!testPurchase(state, client, role, rowId).body()) return false;
    logInfo("role {} paid shop row {} outside the game", role.id, rowId);
    return true;
}

void addShopRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(
        M_Shop::getGiftShopInfo,
        [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<shop::ShopStatusInfo> { return status(state, role); });
    routes.forRole(M_Shop::getMonthCardDays, [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<int32_t> {
        return daysLeft(role, state.now());
    });
    routes.forRole(M_Role::shopTest, [&state](GameClient& client, RoleRecord& role, int32_t id) {
        return testPurchase(state, client, role, id);
    });
}

}  // namespace ondavel
