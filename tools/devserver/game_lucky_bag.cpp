// The lucky bags: every new role owns three; a bag the role lacks costs gold. Each bag is drawn by the weights of the
// client's lucky_bag_config and paid at once by the balance pushes, vouchers kept as the role's prize records; the
// bags marked for notice are announced to every player, and everyone sees what was won lately.
#include <memory>
#include <string>
#include <vector>

#include "app/errors/game_error.h"
#include "app/messages/m_lucky_bag.h"
#include "app/messages/m_role.h"
#include "config/goods_award.h"
#include "config/lucky_bag_config.h"
#include "config/material.h"
#include "devserver/game_client.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_awards.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "lib/session/system_error.h"
#include "proto/lucky_bag.pb.h"

namespace ondavel {
namespace {

// Opens bags in two stages: every bag is drawn first, and only then is the role charged and paid.
// What everyone won is kept in a BagBoard that the handlers share, while a role's own wins, prizes
// and last draw lie on its record. The info and record requests only read these. This constant
// caps both the shared list and each role's own list of wins.
constexpr size_t kept = 10;

struct Win {
    std::string nickname;
    std::string goodsName;
};

// What everyone won lately, newest first; it starts with what other players won before anyone here opened a bag.
struct BagBoard {
    std::vector<Win> announced{
        {"深海渔夫", "50000"}, {"Nelayan", "Crit(12小时)"}, {"浪里白条", "1000000"}, {"海鸥", "30000"}};
};

// Serves both the board's wins and a role's plain goods names. The entry is taken by value so that
// it can be moved in; the oldest falls off once the list passes the cap.
template <class T>
void keepNewest(std::vector<T>& list, T entry) {
    list.insert(list.begin(), std::move(entry));
    if (list.size() > kept) list.resize(kept);
}

void fill(lucky_bag::WinRecord& out, const Win& win) {
    out.set_nickname(win.nickname);
    out.set_goods_name(win.goodsName);
}

// Null means that the weights add up to nothing, as in an empty table; open turns that into a
// refusal. Otherwise a ticket from 1 to the total is reduced row by row. With weights 0, 4 and 6,
// a ticket of 5 stays 5, falls to 1, then to -5, and gives the third row; a row of weight 0 is
// never drawn.
const LuckyBagConfig* draw(ServerState& state) {
    const auto& rows = state.table<LuckyBagConfig>().rows();
    int total = 0;
    for (const auto& row : rows) total += row.weight;
    if (total <= 0) return nullptr;
    int ticket = state.random().between(1, total);
    for (const auto& row : rows) {
        ticket -= row.weight;
        if (row.weight > 0 && ticket <= 0) return &row;
    }
    return nullptr;
}

Reply<lucky_bag::OpenResult> open(ServerState& state, BagBoard& board, const Announce& announce, GameClient& client,
                                  RoleRecord& role, int32_t num) {
    if (num != 1 && num != 10) return refuse(SystemError::argument);
    // Owned bags are used first. With 2 bags and num 10, 8 are missing and cost 160,000 gold, and
    // the count below falls by 10 - 8 = 2, to zero.
    const int32_t missing = num > role.luckyBags ? num - role.luckyBags : 0;
    const int64_t cost = int64_t{missing} * luckyBagPrice;
    if (role.gold < cost) return refuse(GameError::goldNotEnough);
    // All draws are made before the role is touched, so a refusal in this loop leaves its bags and
    // gold as they were.
    std::vector<const LuckyBagConfig*> drawn;
    for (int32_t i = 0; i < num; ++i) {
        const LuckyBagConfig* row = draw(state);
        if (!row) return refuse(SystemError::illegalOperation);
        drawn.push_back(row);
    }
    role.luckyBags -= num - missing;
    // Sent even when every bag was bought and the count has not changed.
    client.push(M_LuckyBag::onBagNumUpdate, role.luckyBags);
    if (cost > 0) {
        role.gold -= cost;
        client.push(M_Role::onGoldUpdate, role.gold);
    }

    lucky_bag::OpenResult result;
    // Both lists describe the latest opening alone, unlike luckyBagWins, which carries over from
    // one opening to the next.
    role.luckyBagDrawn.clear();
    role.lastDrawn.clear();
    int64_t gold = 0;
    for (const LuckyBagConfig* row : drawn) {
        result.add_data(row->id);
        role.luckyBagDrawn.push_back(row->id);
        role.lastDrawn.push_back(row->content);
        keepNewest(role.luckyBagWins, row->content);
        const auto& award = row->award;
        // The first kind that fits decides: a prize id makes a record and no credit, a cannon is
        // given at once, and gold is only added up for the single payment after the loop.
        if (award.prizeId) {
            role.luckyBagPrizes.push_back({row->content, state.now(), 1});
        } else if (award.gunId) {
            giveAward(client, role, {.gunId = award.gunId, .time = award.time}, state.now());
        } else if (award.goodsId == Material::GOLD) {
            gold += award.amount;
        }
        // Independent of the kind of award, so a voucher can be announced as well as gold.
        if (row->notice) {
            const Win win{role.nickname, row->content};
            keepNewest(board.announced, win);
            lucky_bag::WinRecord pushed;
            fill(pushed, win);
            announce([&](GameClient& each) { each.push(M_LuckyBag::onSysBagOpen, pushed); });
        }
    }
    // A single voucher shows as its picture alone, without a caption.
    if (drawn.size() == 1 && drawn[0]->award.prizeId) role.lastDrawn = {"icon/" + drawn[0]->icon + ".png"};
    // The gold of all the bags comes in one balance push.
    if (gold > 0) giveAward(client, role, {.goodsId = Material::GOLD, .amount = gold}, state.now());
    logInfo("role {} opened {} lucky bags, {} of them bought", role.id, num, missing);
    return result;
}

}  // namespace

void addLuckyBagRequests(GameRoutes& routes, ServerState& state, Announce announce) {
    // The getInfo and open handlers each hold this pointer, which keeps the board alive after
    // registration returns and lets one show what the other adds.
    auto board = std::make_shared<BagBoard>();
    routes.forRole(M_LuckyBag::getInfo,
                   [board](GameClient&, RoleRecord& role, NoBody) -> Reply<lucky_bag::LuckyBagInfo> {
                       lucky_bag::LuckyBagInfo info;
                       info.set_bag_num(role.luckyBags);
                       for (const Win& win : board->announced) fill(*info.add_sys_records(), win);
                       // The role's list stores goods names alone, so old wins are shown under its
                       // present nickname.
                       for (const std::string& name : role.luckyBagWins)
                           fill(*info.add_self_records(), {role.nickname, name});
                       return info;
                   });
    routes.forRole(M_LuckyBag::open, [&state, board, announce](GameClient& client, RoleRecord& role, int32_t num) {
        return open(state, *board, announce, client, role, num);
    });
    // Needs no capture, because the prize records lie on the role itself.
    routes.forRole(M_LuckyBag::getGoodsRecords,
                   [](GameClient&, RoleRecord& role, NoBody) -> Reply<lucky_bag::GoodsRecords> {
                       lucky_bag::GoodsRecords records;
                       for (const PrizeRecord& prize : role.luckyBagPrizes) {
                           lucky_bag::GoodsRecord* record = records.add_records();
                           record->set_goods_name(prize.goodsName);
                           record->set_time(prize.time);
                           record->set_status(prize.status);
                       }
                       return records;
                   });
}

}  // namespace ondavel
