/*
 * Fills the models with a made-up arena match, so that the gallery can show the match's views from
 * fixed data. Both in-match samples go through matchRoom, which sets the own role and a room of
 * four; the result sample is plain data whose names and scores agree with that room.
 */
#include "app/views/arena_match/arena_match_sample.h"

#include <memory>
#include <string>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/catch_fish/catch_fish_const.h"
#include "app/views/view_mgr.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

// The same id goes to the role model and to one of the room's players, which is how the views
// recognise the own seat and ranking row.
constexpr int32_t SELF = 10001;
constexpr std::string_view SEA_FLOOR = "ui/fish/bg_01.png";
// Seconds the match has run of its room clock, and how long it has to go.
constexpr double ROOM_AGE = 60;
// Lies inside ArenaCatchView's 120-second firing window, so the sample scene allows shots.
constexpr double LEFT = 73;

// The bullets go into the gold field, where the arena's seats and firing rule look for them. At
// cannon level 100 a player needs at least 100 of them to fire.
PlayerInfo player(int32_t roleId, int pos, int64_t bullets, int64_t score, std::string nickname,
                  int state = CatchFishConst::NORMAL) {
    return {.roleId = roleId,
            .pos = pos,
            .gold = bullets,
            .gunType = 1,
            .gunLevel = 100,
            .nickname = std::move(nickname),
            .avatar = 2,
            .score = score,
            .state = state};
}

CatchFishCtrl& matchRoom() {
    // A session that already exists is kept; a new one is made only when there is none.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(SELF);
    role.setRoleInfo({.gold = 128560, .treasure = 12, .gun = 1, .gunLevel = 100, .nickname = "小海螺"});
    CatchFishCtrl& ctrl = ctrls().get<CatchFishCtrl>();
    const double now = static_cast<double>(engine().clock().epochMillis()) / 1000;
    RoomInfo room{.curTime = now, .createTime = now - ROOM_AGE, .minGunLevel = 100, .totalPlayerCount = 4};
    room.roomId = 7;
    // Milliseconds on the room clock, not time of day: (60 + 73) * 1000 = 133000, which leaves 73
    // seconds when the clock stands at 60.
    room.endTime = static_cast<int64_t>((ROOM_AGE + LEFT) * 1000);
    room.type = 2;
    room.level = 1;
    room.players[SELF] = player(SELF, 4, 31200, 8640, "小海螺");
    room.players[10002] = player(10002, 3, 27500, 12380, "浪花朵朵");
    room.players[10003] = player(10003, 1, 35900, 4150, "珊瑚船长", CatchFishConst::OFFLINE);
    room.players[10004] = player(10004, 2, 22100, 9720, "蓝鲸阿宝");
    ctrl.getModel().setRoomInfo(std::move(room));
    return ctrl;
}

}  // namespace

CatchFishUIParams arenaFishUISample(GalleryStage& /*stage*/) {
    CatchFishCtrl& ctrl = matchRoom();
    // The heads-up layer is shown without the fishing scene here, so a sea floor is put into the
    // scene layer behind it.
    auto& floor = viewMgr().layer(ViewMgr::Layer::scene).add<Sprite>(SEA_FLOOR);
    floor.setAnchor({0, 0});
    return {.ctrl = &ctrl};
}

CatchSceneParams arenaCatchSample(GalleryStage& /*stage*/) {
    CatchFishCtrl& ctrl = matchRoom();
    // Works on a copy, which then replaces the model's room with the fishes added. The pointer
    // needs no check, as matchRoom has just set the room.
    RoomInfo room = *ctrl.getModel().getRoomInfo();
    const struct {
        int type, pathId;
        double age;
    } school[] = {{1, 1, 5}, {3, 3, 6}, {4, 4, 3}, {5, 5, 5}, {6, 6, 4}, {7, 7, 6}, {2, 8, 5}};
    int32_t objectId = 0;
    // Object ids run from 1 in the order of the table. The birth time is in hundredths of a second
    // on the room clock, unlike the end time: a fish of age 5 was born at (60 - 5) * 100 = 5500.
    for (const auto& fish : school)
        room.fishes.push_back({.objectId = ++objectId,
                               .type = fish.type,
                               .pathId = fish.pathId,
                               .bornTime = static_cast<int64_t>((ROOM_AGE - fish.age) * 100)});
    ctrl.getModel().setRoomInfo(std::move(room));
    return {.ctrl = &ctrl};
}

// The places follow matchRoom's scores, best first, and only the winner is given an award with its
// goods id.
ArenaResultParams arenaResultSample(GalleryStage& /*stage*/) {
    return {.items = {{.rank = 1, .score = 12380, .nickname = "浪花朵朵", .point = 19, .award = 19, .goodsId = 2},
                      {.rank = 2, .score = 9720, .nickname = "蓝鲸阿宝", .point = 0},
                      {.rank = 3, .score = 8640, .nickname = "小海螺", .point = 0},
                      {.rank = 4, .score = 4150, .nickname = "珊瑚船长", .point = 0}}};
}

}  // namespace ondavel
