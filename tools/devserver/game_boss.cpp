// The boss kill records: the game's kills, seeded with earlier players' prizes from before the server started, and
// the role's own boss prizes, of which the local rooms hand out none.
#include "app/messages/m_boss.h"
#include "config/prize.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/boss.pb.h"

namespace ondavel {
namespace {

constexpr int64_t day = 86'400;
constexpr const char* earlierWinners[] = {"深海渔夫", "Nelayan", "浪里白条", "Ombak"};

boss::BossKillList gameKills(ServerState& state) {
    boss::BossKillList list;
    const auto& prizes = state.table<Prize>().rows();
    if (prizes.empty()) return list;
    int64_t when = state.startedAt() - day / 2;
    size_t k = 0;
    for (const char* winner : earlierWinners) {
        boss::BossKillRecord* record = list.add_items();
        record->set_time(when);
        record->set_nickname(winner);
        record->set_prize_id(prizes[k % prizes.size()].id);
        when -= day;
        k += 2;
    }
    return list;
}

}  // namespace

void addBossRequests(GameRoutes& routes, ServerState& state) {
    routes.forRole(M_Boss::getKillInfo, [&state](GameClient&, RoleRecord&, NoBody) -> Reply<boss::BossKillList> {
        return gameKills(state);
    });
    routes.forRole(M_Boss::getMyKillInfo, [](GameClient&, RoleRecord&, NoBody) -> Reply<boss::MyBossKillList> {
        return boss::MyBossKillList{};
    });
}

}  // namespace ondavel
