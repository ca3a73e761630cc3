#include "app/messages/m_catch_fish.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

void addCatchFishMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "catch_fish";
    const auto& service = SERVICE::CATCH_FISH;
    catalogue.add(M_CatchFish::enterRoom, module, "enterRoom", {service, "进入房间", ProtoLog::EC});
    catalogue.add(M_CatchFish::fire, module, "fire", {service, "开炮"});
    catalogue.add(M_CatchFish::hit, module, "hit", {service, "击中"});
    catalogue.add(M_CatchFish::aim, module, "aim", {service, "瞄准"});
    catalogue.add(M_CatchFish::updateGun, module, "updateGun", {service, "切换炮台"});
    catalogue.add(M_CatchFish::getVipRoomList, module, "getVipRoomList", {service, "获取VIP房间列表"});
    catalogue.add(M_CatchFish::getDoingArena, module, "getDoingArena", {service, "获取进行中的竞技场"});
}

}  // namespace ondavel
