/*
 * Enters the arena ranking requests in the catalogue. The daily and weekly lists share one answer
 * type, ArenaRankList, so the type alone does not tell which period a list covers.
 */
#include "app/messages/m_rank.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/rank.pb.h"

namespace ondavel {

void addRankMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "rank";
    catalogue.add(M_Rank::getArenaDayInfo, module, "getArenaDayInfo", {SERVICE::RANK, "获取竞技场日排行"});
    catalogue.add(M_Rank::getArenaWeekInfo, module, "getArenaWeekInfo", {SERVICE::RANK, "获取竞技场周排行"});
    catalogue.add(M_Rank::getAwardInfo, module, "getAwardInfo", {SERVICE::RANK, "获取排行奖励"});
}

}  // namespace ondavel
