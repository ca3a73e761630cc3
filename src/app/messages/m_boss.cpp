/*
 * Catalogues the boss kill push and the two requests for kill records.
 */
#include "app/messages/m_boss.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/boss.pb.h"

namespace ondavel {

void addBossMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "boss";
    // Boss messages share the CATCH_FISH service with the fishing room, under a separate module
    // name.
    const auto& service = SERVICE::CATCH_FISH;
    catalogue.add(M_Boss::onKillBoss, module, "onKillBoss", {service, "击杀BOSS"});
    catalogue.add(M_Boss::getKillInfo, module, "getKillInfo", {service, "BOSS击杀记录"});
    catalogue.add(M_Boss::getMyKillInfo, module, "getMyKillInfo", {service, "我的BOSS奖励"});
}

}  // namespace ondavel
