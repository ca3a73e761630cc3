// The wishing well: one pool of prizes, as many of each cell as wish_well_config counts, shared by every role. A wish
// costs treasure cards, takes one prize out of the pool and pays it at once by the balance pushes (a real prize is
// only recorded); the empty pool is filled again.
#include "app/errors/game_error.h"
#include "app/messages/m_role.h"
#include "app/messages/m_wish_pool.h"
#include "config/goods_award.h"
#include "config/wish_well_config.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "proto/wish_pool.pb.h"

namespace ondavel {
namespace {

// Sets every cell back to its configured count, dropping what was left. `size` is the full count
// and stays put while `left` goes down: rows of 1, 4 and 95 give a size of 100.
void fill(ServerState& state, WishPool& pool) {
    pool.left.clear();
    pool.size = 0;
    for (const WishWellConfig& row : state.table<WishWellConfig>().rows()) {
        pool.left[row.id] = row.num;
        pool.size += row.num;
    }
}

WishPool& pool(ServerState& state) {
    WishPool& pool = state.wishPool();
    // Empty here means no cells at all, as before the first fill. A pool that was drawn dry still
    // has its cells, with counts of zero, and is refilled by draw().
    if (pool.left.empty()) fill(state, pool);
    return pool;
}

// One prize out of the pool, each left equally likely; 0 when the table counts none.
int32_t draw(ServerState& state, WishPool& pool) {
    int32_t total = pool.leftInAll();
    if (total == 0) {
        ++pool.refills;
        fill(state, pool);
        total = pool.leftInAll();
        // Still nothing after a refill means the table itself counts no prizes; going on would ask
        // for a random number between 1 and 0.
        if (total == 0) return 0;
        logInfo("the wishing well's pool ran empty and is full again");
    }
    // The ticket is a place in the row of all prizes left, so a cell's chance grows with its
    // count. With 2, 0 and 3 left, ticket 3 goes to 1, stays at 1, then falls to -2: the third
    // cell wins. A cell with none left can't win, as the ticket is still above zero when it gets
    // there.
    int32_t ticket = state.random().between(1, total);
    for (auto& [id, num] : pool.left) {
        ticket -= num;
        if (ticket <= 0) {
            --num;
            return id;
        }
    }
    return 0;
}

Reply<wish_pool::WishResult> wish(ServerState& state, GameClient& client, RoleRecord& role, int32_t times) {
    // Only a single wish or a batch of ten has a price.
    if (times != 1 && times != 10) return refuse(SystemError::argument);
    const int32_t cost = times == 1 ? WishPool::priceOne : WishPool::priceTen;
    if (role.treasure < cost) return refuse(GameError::treasureNotEnough);
    WishPool& well = pool(state);
    // Checked before the cards are taken, so a table without prizes costs the role nothing.
    if (well.size == 0) return refuse(SystemError::illegalOperation);
    role.treasure -= cost;
    // Pushed ahead of the awards, so the client sees the price paid before any winnings arrive.
    client.push(M_Role::onTreasureUpdate, role.treasure);

    WishPool::Wisher& wisher = well.wishers[role.id];
    // lastDraw holds the cells of the latest request only, while `prizes` below keeps growing.
    wisher.lastDraw.clear();
    wish_pool::WishResult result;
    const auto& table = state.table<WishWellConfig>();
    for (int32_t i = 0; i < times; ++i) {
        // Each draw takes from the shared pool at once, so a batch of ten may empty it and go on
        // in the refilled one.
        const WishWellConfig* row = table.find(draw(state, well));
        if (!row) return refuse(SystemError::illegalOperation);
        wisher.lastDraw.push_back(row->id);
        result.add_data(row->id);
        if (row->award.prizeId) {
            // Status 1 marks a real prize, which is recorded and not paid here; status 2 below
            // marks one paid on the spot.
            wisher.prizes.push_back({row->content, state.now(), 1});
            continue;
        }
        wisher.prizes.push_back({row->content, state.now(), 2});
        giveAward(client, role,
                  GoodsAward{.gunId = row->award.gunId,
                             .time = row->award.time,
                             .goodsId = row->award.goodsId,
                             .amount = row->award.amount},
                  state.now());
    }
    logInfo("role {} made {} wishes at the wishing well", role.id, times);
    return result;
}

wish_pool::WishwellInfo info(ServerState& state) {
    WishPool& well = pool(state);
    wish_pool::WishwellInfo out;
    out.set_left_award_num(well.leftInAll());
    out.set_max_award_num(well.size);
    for (const WishWellConfig& row : state.table<WishWellConfig>().rows()) {
        // Hidden cells are left out of the list but still count in both totals above, so the
        // numbers shown may add up to less than left_award_num.
        if (row.display == 0) continue;
        wish_pool::DisplayInfo* shown = out.add_display_info();
        shown->set_id(row.id);
        shown->set_num(well.left[row.id]);
    }
    return out;
}

}  // namespace

void addWishPoolRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_WishPool::getInfo, [&state](GameClient&, RoleRecord&, NoBody) -> Reply<wish_pool::WishwellInfo> {
        return info(state);
    });
    routes.forRole(M_WishPool::makeWish, [&state](GameClient& client, RoleRecord& role, int32_t times) {
        return wish(state, client, role, times);
    });
    routes.forRole(M_WishPool::getGoodsRecords,
                   [&state](GameClient&, RoleRecord& role, NoBody) -> Reply<wish_pool::GoodsRecords> {
                       wish_pool::GoodsRecords records;
                       // Indexing creates an empty entry for a role that has never wished, so its
                       // reply is an empty list. Records go out oldest first, in the order they
                       // were won.
                       for (const auto& prize : state.wishPool().wishers[role.id].prizes) {
                           wish_pool::GoodsRecord* record = records.add_records();
                           record->set_goods_name(prize.goodsName);
                           record->set_time(prize.time);
                           record->set_status(prize.status);
                       }
                       return records;
                   });
}

}  // namespace ondavel
