/*
 * Fills the fishing controller's model with an invented room and returns that controller as the
 * scene's parameters. The session and the own role are prepared before the room is handed to the
 * model.
 */
#include "app/views/catch_fish/catch_fish_sample.h"

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/message_catalogue.h"
#include "engine/engine.h"
#include "lib/session/session.h"

namespace ondavel {

CatchSceneParams catchFishSample(GalleryStage&) {
    constexpr int32_t self = 1;
    constexpr double roomAge = 100;
    // The room's pushes are held in a session, which needs no server for that.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(self);
    // The greeting windows of a first entry have pictures of their own.
    role.getState().disk = role.getState().activity = role.getState().back = true;
    CatchFishCtrl& fishing = ctrls().get<CatchFishCtrl>();
    const double now = static_cast<double>(engine().clock().epochMillis()) / 1000;
    RoomInfo room{.curTime = now, .createTime = now - roomAge};
    // The map key, the player's roleId and the id given to the role above are the same number,
    // which is what marks this player as the own one.
    room.players[self] =
        PlayerInfo{.roleId = self, .pos = 3, .gold = 88'888, .gunType = 1, .gunLevel = 10, .nickname = "Marlin"};
    const struct {
        int type, pathId;
        double age;
    } school[] = {{1, 1, 5}, {2, 2, 4}, {3, 3, 6}, {4, 4, 3}, {5, 5, 5}, {6, 6, 4}, {7, 7, 6}, {2, 8, 5}, {1, 9, 3}};
    int32_t objectId = 0;
    // Birth times count hundredths of a second from the room's creation. A fish aged 5 in a room
    // aged 100 gets (100 - 5) * 100 = 9500, so it has been swimming for five seconds.
    for (const auto& fish : school)
        room.fishes.push_back({.objectId = ++objectId,
                               .type = fish.type,
                               .pathId = fish.pathId,
                               .bornTime = static_cast<int64_t>((roomAge - fish.age) * 100)});
    fishing.getModel().setRoomInfo(std::move(room));
    return {.ctrl = &fishing};
}

}  // namespace ondavel
