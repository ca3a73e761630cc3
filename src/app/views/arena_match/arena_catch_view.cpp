/*
 * Runs the fishing scene under match rules: when a shot may be fired, where a catch's gold goes
 * and what follows the match's end. Bullets, score and end time all come from the room's model, so
 * a score written here reaches the ranking through EVENT_UPDATE_SCORE.
 */
#include "app/views/arena_match/arena_catch_view.h"

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/views/arena_match/arena_catch_ui.h"
#include "app/views/arena_match/arena_fish_ui_name.h"
#include "app/views/arena_match/arena_result_view_name.h"
#include "app/views/view_mgr.h"

namespace ondavel {

ArenaCatchView::ArenaCatchView(const CatchSceneParams& params) : CatchFishView(params) {}

void ArenaCatchView::onCreate() {
    CatchFishView::onCreate();
    // The room's held pushes may have ended the room.
    if (!hasRoom()) return;
    addModelEvent(ctrls().get<ArenaCtrl>().getModel(), ArenaModel::EVENT_ARENA_OVER,
                  [this](const std::vector<ArenaOverItem>& items) { onArenaOver(items); });
    // Comes after the listener above, so that a match end among the held pushes finds it in place.
    ctrls().get<ArenaCtrl>().unfreezeEvents();
}

void ArenaCatchView::_initUI() {
    holdUI(viewMgr().show(ARENA_FISH_UI, {.ctrl = &ctrl()}));
}

void ArenaCatchView::onExit() {
    // At a logout the controllers may be gone before the scene: a new arena controller is not made for this.
    if (App::exists() && ctrls().has<ArenaCtrl>()) ctrls().get<ArenaCtrl>().getModel().setReopenView(true);
    CatchFishView::onExit();
}

// The end time is in milliseconds and the room clock in seconds: an end of 133000 with the clock
// at 60 leaves 73. Without a room the result is 0, which canFire takes as closed.
double ArenaCatchView::leftTime() const {
    const RoomInfo* room = model().getRoomInfo();
    if (!room) return 0;
    return static_cast<double>(room->endTime) / 1000 - model().getNowTime();
}

bool ArenaCatchView::canFire() const {
    const PlayerInfo* self = model().getSelfPlayer();
    if (!self || self->gold < self->gunLevel) return false;
    const double left = leftTime();
    // With FIRING_SECONDS at 120, 150 seconds left is too early, 73 is open, and 0 or less is
    // over.
    return left > 0 && left <= FIRING_SECONDS;
}

bool ArenaCatchView::_checkAutoFire() {
    if (canFire()) return true;
    if (const PlayerInfo* self = model().getSelfPlayer()) _stopAim(self->roleId);
    return false;
}

void ArenaCatchView::_canNotTouchFire() {}

// A drop without gold shows nothing. For a role that is not in the room the coins and the label
// still show, but no score changes.
void ArenaCatchView::_addDrop(const DropShow& drop) {
    if (drop.gold <= 0) return;
    coinShower(drop);
    goldLabel(drop);
    PlayerInfo* player = model().getPlayerInfo(drop.roleId);
    if (!player) return;
    player->score += drop.gold;
    if (auto* hud = dynamic_cast<ArenaCatchUI*>(getUI()))
        hud->updateCard(model().getViewPosOfPlayer(player->pos), player->score);
    model().dispatchEvent(CatchFishModel::EVENT_UPDATE_SCORE);
}

void ArenaCatchView::onArenaOver(const std::vector<ArenaOverItem>& items) {
    const Ref<ArenaCatchView> self(this);
    viewMgr().show(ARENA_RESULT_VIEW, {.items = items});
    if (!self) return;
    if (const PlayerInfo* own = model().getSelfPlayer()) _stopAim(own->roleId);
    if (model().isAutoFire()) model().setAutoFire(false);
}

}  // namespace ondavel
