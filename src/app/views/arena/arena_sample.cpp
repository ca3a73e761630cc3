/*
 * Supplies the gallery with arena screens that need no server. The samples start with makeCtrls,
 * which sets up a session if there is none, puts in a controller that answers the list request
 * locally and gives the player an id. They then fill the shared arena model or return the view's
 * parameters. Further pictures come from tabs whose callbacks change that same model, which the
 * views watch.
 */
#include "app/views/arena/arena_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/arena/arena_tip_panel.h"
#include "app/views/arena/arena_view.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/catch_fish_ui_sample.h"
#include "app/views/view_mgr.h"

namespace ondavel {
namespace {

// Has to be the id of a room in sampleRooms: the list, the join and the start signal all name the
// player's room by it.
constexpr int32_t OWN_ROOM = 12;

std::vector<ArenaRoom> sampleRooms() {
    auto members = [](int count, int firstAvatar) {
        std::vector<ArenaMember> list;
        // Seats count from 1 and avatars stay within 1 to 5: with firstAvatar 4, seat 1 gets (4 +
        // 1) % 5 + 1 = 1 and seat 4 gets 4.
        for (int seat = 1; seat <= count; ++seat) list.push_back({.pos = seat, .avatar = (firstAvatar + seat) % 5 + 1});
        return list;
    };
    return {
        {.roomId = 3, .type = 2, .level = 1, .players = members(1, 0)},
        {.roomId = 7, .type = 2, .level = 2, .hasPassword = true, .players = members(2, 1)},
        {.roomId = OWN_ROOM, .type = 2, .level = 3, .players = members(3, 2)},
        {.roomId = 15, .type = 2, .level = 4, .players = members(2, 3)},
        {.roomId = 21, .type = 2, .level = 1, .isBegan = true, .players = members(4, 4)},
        {.roomId = 26, .type = 2, .level = 2, .players = members(1, 1)},
        {.roomId = 30, .type = 2, .level = 4, .hasPassword = true, .players = members(3, 0)},
    };
}

// Answers the lobby's list as the server would, without one.
class SampleArenaCtrl : public ArenaCtrl {
public:
    void getArenaList() override { getModel().setArenaList(sampleRooms(), OWN_ROOM); }
};

void makeCtrls() {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<ArenaCtrl>([] { return std::make_unique<SampleArenaCtrl>(); });
    ctrls().get<RoleCtrl>().getModel().setRoleId(10001);
}

}  // namespace

ArenaViewParams arenaSample(GalleryStage& stage) {
    makeCtrls();
    // The picture waits for a blink of the marker to come back.
    stage.setFirstShotAfter(2.0);
    stage.tab<ArenaView>("countdown", [](ArenaView&) { ctrls().get<ArenaCtrl>().getModel().arenaBegan(OWN_ROOM); });
    return {};
}

ArenaCreateViewParams arenaCreateSample(GalleryStage&) {
    makeCtrls();
    return {};
}

ArenaPwdViewParams arenaPwdSample(GalleryStage&) {
    makeCtrls();
    // Matches room 30 of sampleRooms; the members are left out because the prompt reads only the
    // id, type and level.
    return {.room = {.roomId = 30, .type = 2, .level = 4, .hasPassword = true}};
}

CatchFishUIParams arenaTipSample(GalleryStage& stage) {
    makeCtrls();
    ArenaModel& arena = ctrls().get<ArenaCtrl>().getModel();
    arena.setArenaList(sampleRooms(), 0);
    arena.joinSuc(OWN_ROOM);
    stage.tab<CatchFishUI>("ready", [](CatchFishUI&) { ctrls().get<ArenaCtrl>().getModel().arenaBegan(OWN_ROOM); });
    stage.tab<CatchFishUI>("doing", [](CatchFishUI&) {
        ArenaModel& model = ctrls().get<ArenaCtrl>().getModel();
        // The join is cleared before the match is set, because a banner created with a joined room
        // shows that room and not the match.
        model.clearJoin();
        model.setDoingArena({.roomId = 40, .type = 2, .level = 2});
    });
    // The room under it is the HUD's own sample, without that sample's further pictures.
    GalleryStage room;
    return catchFishUISample(room);
}

}  // namespace ondavel
