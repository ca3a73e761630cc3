/*
 * Adapts the fishing room's heads-up layer to an arena match by overriding the base layer's steps;
 * in most of them the base part runs first and the arena's icons, scores and signs go on top.
 * Seats are addressed by view position, from 1 to SEAT_COUNT, while the arena model's pushes name
 * a role, so their handlers resolve the role to a player and a seat first and drop the push when
 * either is missing. A push is written into the room's PlayerInfo as well as onto the seat,
 * because the scene's firing rule reads the same record.
 */
#include "app/views/arena_match/arena_catch_ui.h"

#include <numbers>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/views/arena_match/arena_rank_panel.h"
#include "app/views/view_mgr.h"
#include "config/arena_config.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

// The cannon panel of view seats 1 and 2 is turned over, which both the shot's angle and the state
// sign have to allow for.
bool isTopSeat(int seat) {
    return seat == 1 || seat == 2;
}

// A null node and a node that is no ImageView are both skipped, as the cast gives null for either.
// Size and scale are reset so that the new picture is not stretched to the shape of the one it
// replaces.
void showIcon(Node* node, std::string_view frame) {
    auto* image = dynamic_cast<ImageView*>(node);
    if (!image) return;
    image->setImage(std::string(frame));
    image->setSize(image->picture().naturalSize());
    image->setScale(1);
}

}  // namespace

ArenaCatchUI::ArenaCatchUI(const CatchFishUIParams& params) : CatchFishUI(params) {
    setName("ARENA_FISH_UI");
}

ArenaCatchUI::~ArenaCatchUI() = default;

void ArenaCatchUI::onCreate() {
    CatchFishUI::onCreate();
    ArenaModel& arena = ctrls().get<ArenaCtrl>().getModel();
    addModelEvent(arena, ArenaModel::EVENT_UPDATE_ARENA_GOLD, [this](const ArenaGold& gold) { onArenaGold(gold); });
    addModelEvent(arena, ArenaModel::EVENT_PLATER_STATE_UPDATE,
                  [this](const ArenaPlayerState& state) { onPlayerState(state); });
    model().setCatchType(CatchFishConst::CatchType::ARENA);
}

void ArenaCatchUI::onExit() {
    CatchFishUI::onExit();
}

void ArenaCatchUI::initUI() {
    CatchFishUI::initUI();
    for (int index = 1; index <= CatchFishModel::SEAT_COUNT; ++index) {
        HudSeat& seat = *getPlayer(index);
        showIcon(seat.imgGold, BULLET_ICON);
        showIcon(seat.imgCard, SCORE_ICON);
    }
}

// Covers the players who are already in the room; later changes arrive through updateCard and
// onPlayerState. A player whose view position has no seat is passed over.
void ArenaCatchUI::initRoom() {
    CatchFishUI::initRoom();
    const RoomInfo* room = model().getRoomInfo();
    if (!room) return;
    for (const auto& [roleId, player] : room->players) {
        HudSeat* seat = getPlayer(model().getViewPosOfPlayer(player.pos));
        if (!seat) continue;
        updateCard(seat->index, player.score);
        setSign(*seat, player.state);
    }
}

void ArenaCatchUI::initExtra() {
    auto& panel = add<ArenaRankPanel>(model());
    const Size design = engine().designSize();
    // A view's layout stands centred on it.
    panel.setPosition(design.width / 2 - RANK_PANEL_INSET, 0);
    // The panel starts listening to EVENT_UPDATE_SCORE here, so this must come before the dispatch
    // below: its rows are empty until that event first fills them.
    panel.onCreate();
    _rank = &panel;
    model().dispatchEvent(CatchFishModel::EVENT_UPDATE_SCORE);
}

ArenaRankPanel* ArenaCatchUI::rankPanel() const {
    return _rank.get();
}

void ArenaCatchUI::setRoomTitle() {
    const RoomInfo* room = model().getRoomInfo();
    if (!room) return;
    if (const ArenaConfig* row = findArenaConfig(_C<ArenaConfig>(), room->type, room->level))
        title().setText(row->name);
}

// The card panel holds the score here, so it is shown, and the button for adding gold is hidden,
// after the base join has set up the seat.
void ArenaCatchUI::playerJoin(HudSeat& seat, const PlayerInfo& player) {
    CatchFishUI::playerJoin(seat, player);
    if (seat.pnlCard) seat.pnlCard->setVisible(true);
    if (seat.addGold) seat.addGold->setVisible(false);
}

void ArenaCatchUI::onFire(const FireInfo& fire) {
    HudSeat* seat = seatOfRole(fire.roleId);
    if (!seat || !model().getPlayerInfo(fire.roleId)) return;
    // The angle comes in radians. Above 180 degrees half a turn is taken off, then the turn is
    // measured from the upright with opposite signs for the two sides: pi/4 is 45 degrees and
    // gives 45 on a bottom seat, while 5pi/4 is 225, becomes 45 and gives -45 on a top seat.
    double degrees = fire.fireAngle * 180.0 / std::numbers::pi;
    if (degrees > 180) degrees -= 180;
    const double turn = isTopSeat(seat->index) ? degrees - 90 : 90 - degrees;
    playFireEffect(*seat, static_cast<float>(turn));
}

// This and onRoleGold stay empty so that no base reaction to the wallet runs: the gold counter
// holds bullets here, and onArenaGold sets them.
void ArenaCatchUI::onUpdateRoleTreasure() {}

void ArenaCatchUI::onRoleGold() {}

void ArenaCatchUI::onTouchChangeGun() {
    viewMgr().showTip({.text = _T("ARENA_NOT_OPEN_CHANGE_GUN")});
}

void ArenaCatchUI::updateCard(int seat, int64_t score) {
    HudSeat* shown = getPlayer(seat);
    if (shown && shown->card) shown->card->setText(fmt::format("{}", score));
}

void ArenaCatchUI::onArenaGold(const ArenaGold& gold) {
    PlayerInfo* player = model().getPlayerInfo(gold.roleId);
    HudSeat* seat = seatOfRole(gold.roleId);
    if (!player || !seat) return;
    // The count is stored as well as shown, since ArenaCatchView::canFire compares this field with
    // the cannon level.
    player->gold = gold.gold;
    updateGold(*seat, gold.gold);
}

void ArenaCatchUI::onPlayerState(const ArenaPlayerState& state) {
    PlayerInfo* player = model().getPlayerInfo(state.roleId);
    HudSeat* seat = seatOfRole(state.roleId);
    if (!player || !seat) return;
    player->state = state.state;
    setSign(*seat, state.state);
}

// A sign that was made and later hidden is still returned, so a non-null result does not mean that
// one is showing.
Node* ArenaCatchUI::stateSign(int seat) const {
    if (seat < 1 || seat > CatchFishModel::SEAT_COUNT) return nullptr;
    return _signs[static_cast<size_t>(seat - 1)].get();
}

// A state other than OFFLINE and GIVE_UP leaves the frame empty, which hides a sign made earlier
// and makes none. The seat's index must lie between 1 and SEAT_COUNT, because index - 1 picks the
// slot.
void ArenaCatchUI::setSign(HudSeat& seat, int state) {
    std::string_view frame;
    if (state == CatchFishConst::OFFLINE) frame = OFFLINE_SIGN;
    if (state == CatchFishConst::GIVE_UP) frame = GIVE_UP_SIGN;
    Ref<Node>& held = _signs[static_cast<size_t>(seat.index - 1)];
    if (frame.empty()) {
        if (Node* sign = held.get()) sign->setVisible(false);
        return;
    }
    if (!held) {
        // Made on the first need, centred on the cannon panel; the top seats' panel is turned over, and so is the
        // sign within it, so that it reads the right way up.
        Node& group = seat.pnlGun->add<Node>();
        group.setName("pnlSign");
        const Size panel = seat.pnlGun->size();
        group.setPosition(panel.width / 2, panel.height / 2);
        if (isTopSeat(seat.index)) group.setScale(1, -1);
        auto& plate = group.add<Sprite>(std::string(SIGN_BG));
        plate.setAnchor({0.5F, 0.5F});
        auto& sign = group.add<Sprite>(std::string(frame));
        sign.setName("imgSign");
        sign.setAnchor({0.5F, 0.5F});
        sign.setPosition(0, SIGN_RISE);
        held = &group;
    }
    held->setVisible(true);
    // A sign kept from an earlier state may carry the other picture, as when an offline player
    // then gives up. The name must match the one set when the sign was made.
    if (auto* sign = held->child<Sprite>("imgSign")) sign->setFrame(std::string(frame));
}

}  // namespace ondavel
