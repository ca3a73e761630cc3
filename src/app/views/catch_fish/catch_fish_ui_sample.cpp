/*
 * Puts a fixed room into the shared role and room models, then returns the controller through
 * which the layer reads them. The own gold, cannon and level are written twice, to the role and to
 * the room's player entry, and the two must agree. The tabs registered at the end change an
 * already built layer through its popups or its model.
 */
#include "app/views/catch_fish/catch_fish_ui_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/hud_popups.h"
#include "app/views/view_mgr.h"
#include "engine/scene/sprite.h"

namespace ondavel {
namespace {

constexpr int32_t SELF = 10001;
// The sea floor under the layer, as the fishing scene would draw it.
constexpr std::string_view SEA_FLOOR = "ui/fish/bg_01.png";

PlayerInfo player(int32_t roleId, int pos, int64_t gold, int gunType, int gunLevel, std::string nickname) {
    return {.roleId = roleId,
            .pos = pos,
            .gold = gold,
            .gunType = gunType,
            .gunLevel = gunLevel,
            .nickname = std::move(nickname),
            .avatar = 2};
}

}  // namespace

CatchFishUIParams catchFishUISample(GalleryStage& stage) {
    // A session that is already there is kept, so its protos are not registered again.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(SELF);
    role.setRoleInfo({.gold = 128560,
                      .treasure = 12,
                      .gun = 9,
                      .gunLevel = 100,
                      .frozenGoldCost = 600,
                      .frozenGoldMax = 1000,
                      .nickname = "小海螺"});
    CatchFishCtrl& ctrl = ctrls().get<CatchFishCtrl>();
    RoomInfo room;
    // The map's key and the entry's roleId must match, and each `pos` is a seat from 1 to 4 used
    // once.
    room.players[SELF] = player(SELF, 4, 128560, 9, 100, "小海螺");
    room.players[10002] = player(10002, 3, 46200, 1, 50, "浪花朵朵");
    room.players[10003] = player(10003, 1, 9850, 1, 20, "珊瑚船长");
    room.players[10004] = player(10004, 2, 73140, 5, 1000, "蓝鲸阿宝");
    room.totalPlayerCount = 4;
    ctrl.getModel().setRoomInfo(std::move(room));
    auto& floor = viewMgr().layer(ViewMgr::Layer::scene).add<Sprite>(SEA_FLOOR);
    floor.setAnchor({0, 0});
    // Points are indexed from 0 and seats from 1: role 10003 sits at 1, so its card opens at point
    // 0. The own seat 4 likewise takes point 3 below.
    stage.tab<CatchFishUI>("avatar", [](CatchFishUI& hud) {
        const PlayerInfo* captain = hud.model().getPlayerInfo(10003);
        hud.popups().toggleAvatar(hud.getPoints()[0], *captain);
    });
    stage.tab<CatchFishUI>("options", [](CatchFishUI& hud) { hud.popups().toggleOption(hud.getPoints()[3]); });
    stage.tab<CatchFishUI>("empty", [](CatchFishUI& hud) {
        for (int32_t other : {10002, 10003, 10004}) hud.model().onPlayerLeave(other);
    });
    return {.ctrl = &ctrl};
}

}  // namespace ondavel
