// The arena's rankings, the player's rank prizes and his past matches, from the matches kept in each role's record
// and the settlements that ArenaRanks runs.
#include "app/messages/m_catch_fish.h"
#include "app/messages/m_rank.h"
#include "devserver/arena_ranks.h"
#include "devserver/game_features.h"
#include "devserver/game_routes.h"
#include "devserver/role_record.h"
#include "devserver/server_state.h"
#include "proto/catch_fish.pb.h"
#include "proto/rank.pb.h"

namespace ondavel {
namespace {

// Builds one ranking's reply. Places are numbered from 1 in the order ranking() returns the rows,
// and the same number picks the prize's name, so the order of the rows decides both. An empty
// ranking still yields a reply that carries last_pos.
rank::ArenaRankList rankList(ArenaRanks& ranks, ArenaRanks::Kind kind, const RoleRecord& role) {
    rank::ArenaRankList out;
    int32_t pos = 0;
    for (const ArenaRanks::Place& place : ranks.ranking(kind)) {
        rank::ArenaRankRow& row = *out.add_list();
        // Counted up before use: the first row gets 1, and prizeName below must see that same
        // number.
        row.set_pos(++pos);
        row.set_nickname(place.nickname);
        row.set_score(place.score);
        row.set_award_name(ranks.prizeName(kind, pos));
    }
    // The one field that is looked up for the asking role; the rows depend on the kind alone.
    out.set_last_pos(ranks.lastPos(kind, role.id));
    return out;
}

}  // namespace

void addArenaRankRequests(GameRoutes& routes, ServerState& state) {
    // The handlers below capture this reference and run after this function has returned, so
    // `state` must outlive the routes.
    ArenaRanks& ranks = state.arenaRanks();
    routes.forRole(M_CatchFish::getArenaResults, [](GameClient&, RoleRecord& role, const NoBody&) {
        catch_fish::ArenaResults out;
        // Walks backwards, so the match kept last comes first in the reply.
        for (auto it = role.arenaResults.rbegin(); it != role.arenaResults.rend(); ++it) {
            catch_fish::ArenaRecordItem& item = *out.add_items();
            item.set_type(it->type);
            item.set_level(it->level);
            item.set_time(it->time);
            item.set_rank(it->rank);
            item.set_award(it->award);
            item.set_goods_id(it->goodsId);
        }
        return Reply<catch_fish::ArenaResults>(out);
    });
    routes.forRole(M_Rank::getArenaDayInfo, [&ranks](GameClient&, RoleRecord& role, const NoBody&) {
        return Reply<rank::ArenaRankList>(rankList(ranks, ArenaRanks::DAILY, role));
    });
    routes.forRole(M_Rank::getArenaWeekInfo, [&ranks](GameClient&, RoleRecord& role, const NoBody&) {
        return Reply<rank::ArenaRankList>(rankList(ranks, ArenaRanks::WEEKLY, role));
    });
    routes.forRole(M_Rank::getAwardInfo, [&ranks](GameClient&, RoleRecord& role, const NoBody&) {
        rank::ArenaRankAwards out;
        // Asked for anew at each request and copied field by field; the request itself changes no
        // prize's status.
        for (const ArenaRanks::Prize& prize : ranks.prizes(role.id)) {
            rank::ArenaRankAwardItem& item = *out.add_list();
            item.set_time(prize.time);
            item.set_rank_type(prize.rankType);
            item.set_pos(prize.pos);
            item.set_award_name(prize.awardName);
            item.set_status(prize.status);
        }
        return Reply<rank::ArenaRankAwards>(out);
    });
}

}  // namespace ondavel
