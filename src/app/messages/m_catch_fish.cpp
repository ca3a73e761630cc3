/*
 * Catalogues the fishing game's messages under one module name and one service. The entries follow
 * the header's order of ids: first the player's requests, then the room's pushes, then the arena's
 * requests and pushes. The handles fix each message's id and body types, while this table adds the
 * names, the service, the Chinese text and, for a few, a log setting.
 */
#include "app/messages/m_catch_fish.h"

#include "app/messages/service.h"
#include "lib/session/catalogue.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

void addCatchFishMessages(Catalogue& catalogue) {
    constexpr std::string_view module = "catch_fish";
    const auto& service = SERVICE::CATCH_FISH;
    // ProtoLog::EC is passed for the four requests answered with a RoomInfo: enterRoom,
    // createVipRoom, enterVipRoom and enterArena. The others keep the default.
    catalogue.add(M_CatchFish::enterRoom, module, "enterRoom", {service, "进入房间", ProtoLog::EC});
    catalogue.add(M_CatchFish::fire, module, "fire", {service, "开炮"});
    catalogue.add(M_CatchFish::hit, module, "hit", {service, "击中"});
    catalogue.add(M_CatchFish::aim, module, "aim", {service, "瞄准"});
    catalogue.add(M_CatchFish::updateGun, module, "updateGun", {service, "切换炮台"});
    catalogue.add(M_CatchFish::getVipRoomList, module, "getVipRoomList", {service, "获取VIP房间列表"});
    catalogue.add(M_CatchFish::getDoingArena, module, "getDoingArena", {service, "获取进行中的竞技场"});
    catalogue.add(M_CatchFish::stopAim, module, "stopAim", {service, "取消瞄准"});
    catalogue.add(M_CatchFish::createVipRoom, module, "createVipRoom", {service, "创建VIP房间", ProtoLog::EC});
    catalogue.add(M_CatchFish::enterVipRoom, module, "enterVipRoom", {service, "进入VIP房间", ProtoLog::EC});
    catalogue.add(M_CatchFish::freeze, module, "freeze", {service, "冰冻"});
    catalogue.add(M_CatchFish::crit, module, "crit", {service, "狂暴"});
    catalogue.add(M_CatchFish::onPlayerEnter, module, "onPlayerEnter", {service, "玩家进入"});
    catalogue.add(M_CatchFish::onPlayerLeave, module, "onPlayerLeave", {service, "玩家离开"});
    catalogue.add(M_CatchFish::onFishBorn, module, "onFishBorn", {service, "鱼出生"});
    // Several pushes mirror a request under another id: fire is 0x0202 and onFire 0x0213, both
    // with a FireInfo body.
    catalogue.add(M_CatchFish::onFire, module, "onFire", {service, "玩家开炮"});
    // Unlike onFire, this push does not reuse its request's body: hit sends a HitInfo, onHit
    // brings a HitResultInfo.
    catalogue.add(M_CatchFish::onHit, module, "onHit", {service, "玩家击中"});
    catalogue.add(M_CatchFish::onAim, module, "onAim", {service, "玩家瞄准"});
    catalogue.add(M_CatchFish::onStopAim, module, "onStopAim", {service, "玩家取消瞄准"});
    catalogue.add(M_CatchFish::onUpdateGun, module, "onUpdateGun", {service, "玩家切换炮台"});
    catalogue.add(M_CatchFish::onDrop, module, "onDrop", {service, "捕获掉落"});
    catalogue.add(M_CatchFish::onTotalPlayerUpdate, module, "onTotalPlayerUpdate", {service, "总人数更新"});
    catalogue.add(M_CatchFish::onFishStrikes, module, "onFishStrikes", {service, "鱼潮来临"});
    catalogue.add(M_CatchFish::onPlayerGoldUpdate, module, "onPlayerGoldUpdate", {service, "玩家金币更新"});
    // The spelling matches the handle in the header, so a change here alone would make the
    // catalogued name differ from it.
    catalogue.add(M_CatchFish::onDropThreasure, module, "onDropThreasure", {service, "掉落夺宝卡"});
    catalogue.add(M_CatchFish::onFreeze, module, "onFreeze", {service, "冰冻开始"});
    catalogue.add(M_CatchFish::onUnfreeze, module, "onUnfreeze", {service, "冰冻结束"});
    catalogue.add(M_CatchFish::onJieNeng, module, "onJieNeng", {service, "节能"});
    catalogue.add(M_CatchFish::getArenaList, module, "getArenaList", {service, "获取竞技场列表"});
    catalogue.add(M_CatchFish::createArena, module, "createArena", {service, "创建竞技场"});
    catalogue.add(M_CatchFish::joinArena, module, "joinArena", {service, "加入竞技场"});
    // Takes no body, whereas giveUpArena below must name its room number.
    catalogue.add(M_CatchFish::cancelJoinArena, module, "cancelJoinArena", {service, "取消加入竞技场"});
    catalogue.add(M_CatchFish::enterArena, module, "enterArena", {service, "进入竞技场", ProtoLog::EC});
    catalogue.add(M_CatchFish::getArenaResults, module, "getArenaResults", {service, "获取竞技场战绩"});
    catalogue.add(M_CatchFish::giveUpArena, module, "giveUpArena", {service, "放弃竞技场"});
    catalogue.add(M_CatchFish::onJoinArenaInfoUpdate, module, "onJoinArenaInfoUpdate", {service, "竞技场房间更新"});
    catalogue.add(M_CatchFish::onArenaBegin, module, "onArenaBegin", {service, "竞技场开始"});
    catalogue.add(M_CatchFish::onArenaOver, module, "onArenaOver", {service, "竞技场结束"});
    catalogue.add(M_CatchFish::onPlayerStateUpdate, module, "onPlayerStateUpdate", {service, "玩家状态更新"});
    // Separate from onPlayerGoldUpdate, with its own ArenaGoldInfo body; the text speaks of
    // bullets where the name says gold.
    catalogue.add(M_CatchFish::onArenaGoldUpdate, module, "onArenaGoldUpdate", {service, "竞技场子弹更新"});
}

}  // namespace ondavel
