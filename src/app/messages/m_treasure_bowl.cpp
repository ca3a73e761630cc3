/*
 * Registers the treasure bowl's two requests, ids 0x1a01 and 0x1a02; the reply class that the
 * header only declares is complete here.
 */
#include "app/messages/m_treasure_bowl.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/treasure_bowl.pb.h"

namespace ondavel {

void addTreasureBowlMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "treasure_bowl";
    catalogue.add(M_TreasureBowl::getInfo, module, "getInfo", {SERVICE::ACTIVITY, "获取聚宝盆信息"});
    catalogue.add(M_TreasureBowl::join, module, "join", {SERVICE::ACTIVITY, "聚宝盆抽取"});
}

}  // namespace ondavel
