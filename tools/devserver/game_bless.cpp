// The blessing board: a blessing costs ten treasure cards and always pays 20000 gold; it wins its prize at once with
// a chance of the row's rate per million raised by the prize's luck, and otherwise adds the row's luck. A prize whose
// luck is full is claimed instead. Luck and won prizes are kept per role, and each role draws from a chance of its
// own, so that what one role's blessings come to does not hang on what else the server has drawn.
#include <algorithm>
#include <map>
#include <memory>

#include "app/errors/activity_error.h"
#include "app/errors/game_error.h"
#include "app/messages/m_bless.h"
#include "app/messages/m_role.h"
#include "config/bless_config.h"
#include "config/goods_award.h"
#include "config/prize.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "proto/bless.pb.h"

namespace ondavel {
namespace {

constexpr int32_t fullLuck = 1'000'000;
constexpr int32_t cardsPerBlessing = 10;
constexpr int goldGoods = 1;
constexpr int64_t consolationGold = 20'000;
// The consolation as the board names it.
constexpr const char* consolationName = "20000 Coin";
constexpr int realPrize = 3;
constexpr uint64_t drawSeed = 0x9e3779b97f4a7c15;

using Draws = std::map<int32_t, Random>;

// The name the prize records show.
std::string prizeName(ServerState& state, const BlessConfig& row) {
    if (row.award.prizeId)
        for (const Prize& prize : state.table<Prize>().rows())
            if (prize.prizeId == *row.award.prizeId) return prize.name;
    if (row.award.goodsId == goldGoods) return row.content + " Coin";
    return row.content;
}

// Pays the prize of `row`: goods and cannons at once, a real prize as a record waiting to be handed over.
void pay(ServerState& state, GameClient& client, RoleRecord& role, const BlessConfig& row) {
    const bool real = row.type == realPrize || row.award.prizeId;
    if (!real)
        giveAward(client, role,
                  GoodsAward{.gunId = row.award.gunId, .goodsId = row.award.goodsId, .amount = row.award.amount},
                  state.now());
    role.blessPrizes.push_back({prizeName(state, row), state.now(), real ? 1 : 2});
    role.lastDrawn.push_back(row.content);
    logInfo("role {} won prize {} of the blessing board", role.id, row.id);
}

Reply<int32_t> bless(ServerState& state, Draws& draws, GameClient& client, RoleRecord& role, int32_t id) {
    const BlessConfig* row = state.table<BlessConfig>().find(id);
    if (!row) return refuse(SystemError::argument);
    int32_t& luck = role.blessLuck[id];
    if (luck >= fullLuck) return refuse(ActivityError::blessLuckFull);
    if (role.treasure < cardsPerBlessing) return refuse(GameError::treasureNotEnough);
    role.treasure -= cardsPerBlessing;
    client.push(M_Role::onTreasureUpdate, role.treasure);
    giveAward(client, role, GoodsAward{.goodsId = goldGoods, .amount = consolationGold}, state.now());
    role.lastDrawn = {consolationName};
    const int64_t chance = static_cast<int64_t>(row->rate) + luck;
    Random& own = draws.try_emplace(role.id, drawSeed ^ static_cast<uint64_t>(role.id)).first->second;
    if (own.between(1, fullLuck) <= chance) {
        luck = 0;
        pay(state, client, role, *row);
        return 0;
    }
    luck = std::min(fullLuck, luck + row->luck);
    return luck;
}

Reply<NoBody> claim(ServerState& state, GameClient& client, RoleRecord& role, int32_t id) {
    const BlessConfig* row = state.table<BlessConfig>().find(id);
    if (!row) return refuse(SystemError::argument);
    int32_t& luck = role.blessLuck[id];
    if (luck < fullLuck) return refuse(ActivityError::blessLuckNotFull);
    luck = 0;
    role.lastDrawn.clear();
    pay(state, client, role, *row);
    return NoBody{};
}

}  // namespace

void addBlessRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Bless::getInfo, [](GameClient&, RoleRecord& role, NoBody) -> Reply<bless::BlessInfo> {
        bless::BlessInfo info;
        for (const auto& [id, luck] : role.blessLuck) {
            bless::BlessLuckInfo* each = info.add_infos();
            each->set_id(id);
            each->set_luck_value(luck);
        }
        return info;
    });
    auto draws = std::make_shared<Draws>();
    routes.forRole(M_Bless::bless, [&state, draws](GameClient& client, RoleRecord& role, int32_t id) {
        return bless(state, *draws, client, role, id);
    });
    routes.forRole(M_Bless::getAward, [&state](GameClient& client, RoleRecord& role, int32_t id) {
        return claim(state, client, role, id);
    });
    routes.forRole(M_Bless::getGoodsRecords, [](GameClient&, RoleRecord& role, NoBody) -> Reply<bless::GoodsRecords> {
        bless::GoodsRecords records;
        for (const PrizeRecord& prize : role.blessPrizes) {
            bless::GoodsRecord* record = records.add_records();
            record->set_goods_name(prize.goodsName);
            record->set_time(prize.time);
            record->set_status(prize.status);
        }
        return records;
    });
}

}  // namespace ondavel
