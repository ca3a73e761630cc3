/*
 * Fills the seat panels of the heads-up layer from the room model and keeps them in step with
 * players, shots, gold and cannons. buildSeat collects each seat's nodes and leaves it vacant,
 * initRoom seats the players already present, and the handlers added by listen take over from
 * there. Seats are numbered from 1 by their place on this screen, and _selfPos is the own one. The
 * plus and minus buttons do not change the display themselves: they send a request, and the panel
 * changes when the update event reaches onUpdateGun. Pop-ups and banners are left to two helper
 * objects.
 */
#include "app/views/catch_fish/catch_fish_ui.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/chat_ctrl.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/activity/red_packet_face.h"
#include "app/views/activity/red_packet_icon_name.h"
#include "app/views/arena/arena_tip_panel.h"
#include "app/views/catch_fish/frozen_skill_icon.h"
#include "app/views/catch_fish/gun_level_ladder.h"
#include "app/views/catch_fish/hud_banners.h"
#include "app/views/catch_fish/hud_popups.h"
#include "app/views/catch_fish/icon_bar_place.h"
#include "app/views/catch_fish/violent_skill_icon.h"
#include "app/views/chat/chat_bubble.h"
#include "app/views/component/animation_view.h"
#include "app/views/shop/shop_view_name.h"
#include "app/views/view_table.h"
#include "config/gun.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {
namespace {

constexpr double BLINK_SECONDS = 0.7;
constexpr double TURN_SECONDS = 0.03;
constexpr double RECOIL_SECONDS = 0.05;
constexpr float RECOIL_SQUASH = 0.9F;
constexpr double SWITCH_SQUASH_SECONDS = 0.05;
constexpr double SWITCH_BACK_SECONDS = 0.1;
constexpr float SWITCH_SQUASH = 0.5F;
constexpr double BOSS_POLL_SECONDS = 1;
// Compared with a cannon's skill in the config, and also part of the icon's file name: frozen
// gives catch_fish_ui/frozen_icon.png.
constexpr std::string_view FROZEN_SKILL = "frozen";
constexpr std::string_view VIOLENT_SKILL = "violent";
// The own name stands out in gold among the others' white.
constexpr Color3 SELF_NAME_COLOR{255, 232, 115};
constexpr Color3 OTHER_NAME_COLOR{255, 255, 255};

// The result is never null, as it is the address of what needChild refers to. It is meant for
// nodes the layout must contain.
template <class T>
T* find(Node* parent, std::string_view name) {
    return &ViewBase::needChild<T>(*parent, name);
}

// The shop on one of its tabs, unless recharges are switched off.
void openShop(ShopConst::Tab tab) {
    // Holds for every tab, so with recharges off both the button beside the gold and the change of
    // cannon do nothing.
    if (ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::RECHARGE)) return;
    viewMgr().show(SHOP_VIEW, {.index = tab});
}

bool isTopSeat(int seat) {
    return seat == 1 || seat == 2;
}

}  // namespace

CatchFishUI::CatchFishUI(const CatchFishUIParams& params) : ViewBase(UI_FILE), _ctrl(params.ctrl) {
    setName("CATCH_FISH_UI");
    require(static_cast<bool>(_ctrl), "CatchFishUI: shown without the room's controller");
    // The listeners in listen that name no model hear this one, so it has to be set before
    // onCreate adds them.
    setModel(&_ctrl->getModel());
}

CatchFishUI::~CatchFishUI() = default;

CatchFishModel& CatchFishUI::model() const {
    // The controller can go away while the layer lives, so the reference is tested at each use and
    // not just in the constructor.
    require(static_cast<bool>(_ctrl), "CatchFishUI: the room's controller is gone");
    return _ctrl->getModel();
}

// The order matters. The helpers come first, because initUI builds the pop-ups and initRoom may
// play the arrow. The seats must be built before players are put in them, and the listeners follow
// so that no event meets a half-built seat. _filled is set at the very end, which keeps updateGold
// from starting a guide during the first filling.
void CatchFishUI::onCreate() {
    updateLayoutSize();
    _popups = std::make_unique<HudPopups>(*this);
    _banners = std::make_unique<HudBanners>(*this);
    initUI();
    initRoom();
    initExtra();
    listen();
    engine().scheduler().every(_listening, BOSS_POLL_SECONDS, [this] { _banners->pollBoss(); });
    ctrls().get<RoleCtrl>().loadOver();
    ctrls().get<ActivityCtrl>().getRedPacketStatus();
    // The type decides how the plus and minus buttons step and whether a change of gold may start
    // a guide.
    model().setCatchType(model().isVipRoom() ? CatchFishConst::CatchType::VIP : CatchFishConst::CatchType::NORMAL);
    _pendingBand = false;
    _filled = true;
}

void CatchFishUI::listen() {
    addModelEvent(CatchFishModel::EVENT_PLAYER_ENTER, [this](const PlayerInfo& player) {
        // The room's seat number is turned into the place on this screen. A place outside the
        // seats gives null, and the player is not shown.
        HudSeat* seat = getPlayer(model().getViewPosOfPlayer(player.pos));
        if (!seat) return;
        playerJoin(*seat, player);
        if (const GunLevel* row = levelRow(player.gunType, player.gunLevel)) updateGun(*seat, *row, false);
        updateGold(*seat, player.gold);
    });
    addModelEvent(CatchFishModel::EVENT_PLAYER_LEAVE, [this](int32_t roleId) {
        if (HudSeat* seat = seatOfRole(roleId)) playerLeave(*seat);
    });
    addModelEvent(CatchFishModel::EVENT_UPDATE_GUN, [this](const UpdateGunInfo& info) { onUpdateGun(info); });
    addModelEvent(CatchFishModel::EVENT_FIRE, [this](const FireInfo& fire) { onFire(fire); });
    addModelEvent(CatchFishModel::EVENT_TOTAL_PLAYER_UPDATE, [this] { setRoomTitle(); });
    addModelEvent(CatchFishModel::EVENT_FISH_STRIKES, [this] { _banners->playTide(); });
    addModelEvent(CatchFishModel::EVENT_TOUCH_FISH_VIEW, [this] { _popups->hideAll(); });
    addModelEvent(CatchFishModel::EVENT_PLAY_AWARD, [this](const PlayAwardInfo& award) {
        if (HudSeat* seat = getPlayer(award.index)) _banners->playAward(*seat, award.award);
    });
    addModelEvent(CatchFishModel::EVENT_PLAYER_GOLD_UPDATE,
                  [this](const GoldChange& change) { onPlayerGold(change.roleId); });
    addModelEvent(CatchFishModel::EVENT_JIE_NENG, [this] {
        if (HudSeat* self = getSelfPlayer()) _banners->playHalved(*self->pnlGun);
    });
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    addModelEvent(role, RoleModel::EVENT_UPDATE_GOLD, [this] { onRoleGold(); });
    addModelEvent(role, RoleModel::EVENT_UPDATE_TREASURE, [this] { onUpdateRoleTreasure(); });
    addModelEvent(ctrls().get<ChatCtrl>().getModel(), ChatModel::EVENT_RECEIVE_MSG, [this](const ChatMsgInfo& msg) {
        // A sender who has no seat in this room shows nothing.
        if (HudSeat* seat = seatOfRole(msg.sender)) ChatBubble::show(*seat->chatPoint, msg, isTopSeat(seat->index));
    });
    ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    // The flags are start, end and packet. Start opens the icon and end closes it; the other two
    // events change the face of an icon that is already open, send with the packet and open
    // without it.
    addModelEvent(activity, ActivityModel::EVENT_RED_PACKET_START, [this] { onRedPacket(true, false, false); });
    addModelEvent(activity, ActivityModel::EVENT_RED_PACKET_END, [this] { onRedPacket(false, true, false); });
    addModelEvent(activity, ActivityModel::EVENT_RED_PACKET_SEND, [this] { onRedPacket(false, false, true); });
    addModelEvent(activity, ActivityModel::EVENT_RED_PACKET_OPEN, [this] { onRedPacket(false, false, false); });
}

void CatchFishUI::onExit() {
    ViewBase::onExit();
    // Stops the boss poll, whose callback uses this layer's banners.
    _listening.renew();
}

void CatchFishUI::initUI() {
    _title = find<Text>(getUINode(), "txtInfo");
    for (int i = 1; i <= CatchFishModel::SEAT_COUNT; ++i) buildSeat(i);
    _popups->build([this] { onTouchChangeGun(); });
}

void CatchFishUI::buildSeat(int index) {
    // The index counts from 1 and the array from 0. The handlers below keep a reference to this
    // element, so _seats must not move its elements afterwards.
    HudSeat& seat = _seats[static_cast<size_t>(index - 1)];
    Node* panel = find<Node>(getUINode(), fmt::format("pnlPlayer{}", index));
    seat.index = index;
    seat.pnlGold = find<Node>(panel, "pnlGold");
    seat.gold = find<Text>(panel, "txtGold");
    seat.imgGold = find<Node>(panel, "imgGold");
    seat.name = find<Text>(panel, "txtName");
    seat.pnlGun = find<Node>(panel, "pnlGun");
    seat.fort = find<ImageView>(panel, "imgFort");
    seat.pnlRotate = find<Node>(panel, "pnlRotate");
    seat.gunEffect = find<Node>(panel, "pnlGunEffect");
    seat.gun = find<ImageView>(panel, "imgGun");
    seat.multiple = find<Text>(panel, "txtMultiple");
    seat.pnlWait = find<Node>(panel, "pnlWait");
    seat.wait = find<Text>(panel, "txtWait");
    seat.pnlAward = find<Node>(panel, "pnlAward");
    seat.imgBg = find<Node>(panel, "imgBg");
    seat.awardLight1 = find<Node>(panel, "imgLight2");
    seat.awardLight2 = find<Node>(panel, "imgLight3");
    seat.txtGoldAward = find<Text>(panel, "txtGoldAward");
    seat.pnlAwardEffect = find<Node>(panel, "pnlEffect");
    // The card panel and the cannon buttons are looked up for the bottom seats alone. At the top
    // seats these pointers stay null, which is why later code tests them before use.
    if (!isTopSeat(index)) {
        seat.pnlCard = find<Node>(panel, "pnlCard");
        seat.card = find<Text>(panel, "txtCard");
        seat.imgCard = find<Node>(panel, "imgCard");
        seat.add = find<Button>(panel, "btnAdd");
        seat.reduce = find<Button>(panel, "btnReduce");
        seat.addGold = find<Button>(panel, "btnAddGold");
        seat.add->onClick([this] { onPlus(); });
        seat.reduce->onClick([this] { onMinus(); });
        seat.addGold->onClick([] { openShop(ShopConst::Tab::GOLD); });
    }
    seat.wait->setText(_T("FIGHT_WAIT_JOIN"));
    seat.pnlGold->setVisible(false);
    seat.pnlAward->setVisible(false);
    seat.awardEffect = &seat.pnlAwardEffect->add<AnimationView>(AnimationViewParams{.resId = AWARD_ANIMATION});
    seat.awardEffect->play();
    seat.gun->setTouchEnabled(true);
    seat.gun->onClick([this, &seat] { onSeatTouched(seat); });
    const Size gunPanel = seat.pnlGun->size();
    // The middle of the cannon panel's width, SEAT_POINT_RISE below its upper edge, in the layer's
    // coordinates. Chat bubbles, pop-ups and the own-seat arrow are all placed here.
    _points[static_cast<size_t>(index - 1)] =
        toLocal(seat.pnlGun->toWorld({gunPanel.width / 2, gunPanel.height - SEAT_POINT_RISE}));
    seat.chatPoint = &add<Node>();
    seat.chatPoint->setName(fmt::format("chatPoint{}", index));
    seat.chatPoint->setPosition(_points[static_cast<size_t>(index - 1)]);
    // Each seat starts vacant. This has to come after the nodes are found, since playerLeave
    // writes to them.
    playerLeave(seat);
    // Made once per seat and reused for every skin and shot. Each effect hides itself when its
    // animation calls back.
    for (auto& effect : seat.allFireEffects) {
        effect = &seat.gunEffect->add<AnimationView>();
        effect->setVisible(false);
        AnimationView* self = effect;
        effect->setCallback([self] { self->setVisible(false); });
    }
}

void CatchFishUI::initRoom() {
    setRoomTitle();
    const RoomInfo* room = model().getRoomInfo();
    // Without a room all seats stay vacant.
    if (!room) return;
    for (const auto& [roleId, player] : room->players) {
        HudSeat* seat = getPlayer(model().getViewPosOfPlayer(player.pos));
        if (!seat) continue;
        // Done before updateGun, which compares the seat with _selfPos to decide whether to place
        // the skill button. Set any later, the skin would already count as loaded and the button
        // would not be made.
        if (model().isMe(roleId)) {
            _selfPos = seat->index;
            loadLevels(player.gunType, player.gunLevel);
            int minLevel = model().getMinGunLevel();
            // Rows are counted from 1. If no row has the minimum level, the first row serves as
            // the limit.
            _minRow = 1;
            for (size_t i = 0; i < _levels.size(); ++i) {
                if (_levels[i].level == minLevel) _minRow = static_cast<int>(i) + 1;
            }
        }
        playerJoin(*seat, player);
        if (const GunLevel* row = levelRow(player.gunType, player.gunLevel)) updateGun(*seat, *row, false);
        updateGold(*seat, player.gold);
        onUpdateRoleTreasure();
    }
    // The position is used as an index, so it is checked first: the own player may not be in the
    // room.
    if (getSelfPlayer()) _banners->playSelfArrow(_points[static_cast<size_t>(_selfPos - 1)]);
}

void CatchFishUI::initExtra() {
    placeIconBar(*this);
    // The arena banner, centred near the top; every view stands at the screen's centre.
    auto& arena = add<ArenaTipPanel>();
    arena.setPosition(0, engine().designSize().height / 2 - ArenaTipPanel::TOP_OFFSET);
    arena.onCreate();
}

// Keeps the rows of one cannon type, in table order, as the ladder for the plus and minus buttons.
// _currentRow counts from 1: with levels 1, 5 and 10, level 5 gives row 2. A level without a row
// gives row 1, and the role then receives that row's level. A type without rows leaves the ladder
// empty, and both buttons do nothing.
void CatchFishUI::loadLevels(int type, int level) {
    _levels.clear();
    for (const GunLevel& row : _C<GunLevel>().rows()) {
        if (row.type == type) _levels.push_back(row);
    }
    _currentRow = 1;
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (_levels[i].level == level) _currentRow = static_cast<int>(i) + 1;
    }
    if (!_levels.empty()) {
        ctrls().get<RoleCtrl>().getModel().setGunLevel(_levels[static_cast<size_t>(_currentRow - 1)].level);
    }
}

// An exact match wins; otherwise the highest row below the level is taken. With levels 1, 5 and
// 10, asking for 7 gives the row of 5, and asking for 0 gives null and a warning. Callers then
// leave the cannon as it is.
const GunLevel* CatchFishUI::levelRow(int type, int level) {
    const GunLevel* best = nullptr;
    for (const GunLevel& row : _C<GunLevel>().rows()) {
        if (row.type != type) continue;
        if (row.level == level) return &row;
        if (row.level < level && (!best || row.level > best->level)) best = &row;
    }
    if (!best) logWarning("no gun_level row for cannon type {} at level {}", type, level);
    return best;
}

void CatchFishUI::playerJoin(HudSeat& seat, const PlayerInfo& player) {
    seat.roleId = player.roleId;
    seat.pnlGun->setVisible(true);
    seat.pnlGold->setVisible(true);
    seat.pnlWait->setVisible(false);
    // The blinking begun by playerLeave may be stopped halfway through a fade, so the opacity is
    // put back by hand.
    seat.wait->stopAllActions();
    seat.wait->setOpacity(255);
    // Another player's name is his own text: never markup.
    seat.name->setText(player.nickname);
    const bool self = model().isMe(player.roleId);
    seat.name->setColor(self ? SELF_NAME_COLOR : OTHER_NAME_COLOR);
    // A bottom seat may belong to another player; then its card panel and both cannon buttons are
    // hidden.
    if (seat.pnlCard) {
        const bool cardsOff = ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::CARD);
        seat.pnlCard->setVisible(self && !cardsOff);
    }
    if (seat.add) seat.add->setVisible(self);
    if (seat.reduce) seat.reduce->setVisible(self);
    auto& flash =
        seat.pnlGun->add<AnimationView>(AnimationViewParams{.resId = PLAYER_JOIN_EFFECT_ID, .autoRemove = true});
    flash.setAnchor({0.5F, 0});
    flash.setPosition(seat.pnlGun->size().width / 2, 0);
    flash.play();
}

void CatchFishUI::playerLeave(HudSeat& seat) {
    // From here on seatOfRole no longer finds the seat and touches on it do nothing. seat.conf is
    // kept, so a next occupant with the same skin needs no new pictures.
    seat.roleId.reset();
    seat.pnlGold->setVisible(false);
    seat.pnlGun->setVisible(false);
    if (seat.pnlCard) seat.pnlCard->setVisible(false);
    seat.pnlWait->setVisible(true);
    // Stopping first keeps a second call from laying another endless blink over the one already
    // running.
    seat.wait->stopAllActions();
    seat.wait->setOpacity(255);
    seat.wait->runAction(forever(sequence(fadeOut(BLINK_SECONDS), fadeIn(BLINK_SECONDS))));
    seat.gold->setText("0");
    seat.name->setText("");
    if (seat.card) seat.card->setText("0");
    if (seat.addGold) seat.addGold->setVisible(false);
}

// Seats run from 1 to SEAT_COUNT. Any other number gives null, so callers have to test the result.
HudSeat* CatchFishUI::getPlayer(int seat) {
    if (seat < 1 || seat > CatchFishModel::SEAT_COUNT) return nullptr;
    return &_seats[static_cast<size_t>(seat - 1)];
}

HudSeat* CatchFishUI::getSelfPlayer() {
    return getPlayer(_selfPos);
}

Node* CatchFishUI::getSelfRotatePanel() {
    HudSeat* self = getSelfPlayer();
    return self ? self->pnlRotate : nullptr;
}

HudSeat* CatchFishUI::seatOfRole(int32_t roleId) {
    for (HudSeat& seat : _seats) {
        // An empty roleId equals no number, not even 0, so a vacant seat is not matched.
        if (seat.roleId == roleId) return &seat;
    }
    return nullptr;
}

Widget* CatchFishUI::getIconByName(std::string_view name) const {
    return findBarIcon(*this, name);
}

bool CatchFishUI::isShowMenu() const {
    return isBarMenuShown(*this);
}

void CatchFishUI::stopAutoFire() {
    if (model().isAutoFire()) model().setAutoFire(false);
}

void CatchFishUI::stopAim() {
    if (model().isToAim()) model().setToAim(false);
}

void CatchFishUI::update(double dt) {
    if (SkillIcon* skill = _skill.get()) skill->update(dt);
}

void CatchFishUI::setRoomTitle() {
    const RoomInfo* room = model().getRoomInfo();
    // A private room shows its number. Any other shows its count of players, or 0 while there is
    // no room.
    if (std::optional<int32_t> vip = model().getVipRoomId()) {
        _title->setText(fmt::sprintf(_T("VIP_ROOM_ID"), *vip));
    } else {
        _title->setText(fmt::sprintf(_T("FIGHT_PLAYER_NUM"), room ? room->totalPlayerCount : 0));
    }
}

void CatchFishUI::onUpdateRoleTreasure() {
    HudSeat* self = getSelfPlayer();
    if (self && self->card) self->card->setText(fmt::format("{}", ctrls().get<RoleCtrl>().getModel().getTreasure()));
}

// Loads the pictures only if the skin differs from the one the seat has, but writes the level
// every time. switching is false when a player is being seated and true when a cannon changes in
// play; the sparks and the squash belong to the second case.
void CatchFishUI::updateGun(HudSeat& seat, const GunLevel& row, bool switching) {
    if (!seat.conf || seat.conf->id != row.skinId) {
        if (const GunSkin* skin = _C<GunSkin>().find(row.skinId)) {
            seat.conf = *skin;
            seat.gun->setImage(resPath::getIcon(skin->gunRes + ".png"));
            // The size must follow the new picture before the lines below use it for the effect
            // panel and the muzzles.
            seat.gun->setSize(seat.gun->picture().naturalSize());
            const Size turning = seat.pnlRotate->size();
            seat.gun->setPosition(turning.width / 2 + static_cast<float>(skin->gunOffset.x),
                                  turning.height / 2 + static_cast<float>(skin->gunOffset.y));
            seat.fort->setImage("catch_fish_ui/" + skin->fortRes + ".png");
            seat.fort->setScale(static_cast<float>(skin->fortScaleX), static_cast<float>(skin->fortScaleY));
            if (seat.add) seat.add->setImages("catch_fish_ui/" + skin->addRes + ".png");
            if (seat.reduce) seat.reduce->setImages("catch_fish_ui/" + skin->reduceRes + ".png");
            const Size gunSize = seat.gun->size();
            seat.gunEffect->setSize(gunSize);
            seat.gunEffect->setPosition(seat.gun->position());
            // A skin lists one offset for each muzzle effect. With two offsets two effects are
            // placed and the others stay hidden; offsets beyond FIRE_EFFECTS are ignored.
            seat.useFireEffects =
                std::min(static_cast<int>(skin->muzzleResOffset.size()), static_cast<int>(HudSeat::FIRE_EFFECTS));
            for (int i = 0; i < HudSeat::FIRE_EFFECTS; ++i) {
                AnimationView& effect = *seat.allFireEffects[static_cast<size_t>(i)];
                // Hidden for all of them, used or not, as the former skin may have had more
                // muzzles than the new one.
                effect.setVisible(false);
                if (i >= seat.useFireEffects) continue;
                effect.setResId(skin->muzzleRes);
                const GunSkin::Offset& at = skin->muzzleResOffset[static_cast<size_t>(i)];
                effect.setPosition(gunSize.width / 2 + static_cast<float>(at.x),
                                   gunSize.height + static_cast<float>(at.y));
            }
            // The skill goes with the own cannon, so a new skin on another seat leaves the button
            // alone.
            if (seat.index == _selfPos) checkSkill(*skin);
        } else {
            logWarning("no gun_skin row {} for the cannon of seat {}", row.skinId, seat.index);
        }
    }
    seat.multiple->setText(fmt::format("{}", row.level));
    if (!switching) return;
    auto& sparks = seat.pnlGun->add<ParticleSystem>(resPath::getParticle(SWITCH_PARTICLE));
    sparks.setAutoRemoveOnFinish(true);
    const Vec2 at = seat.pnlRotate->position();
    sparks.setPosition(at.x, at.y + seat.pnlRotate->size().height / 2);
    sparks.setAnchor(seat.pnlRotate->anchor());
    sparks.setRotation(seat.pnlRotate->rotation());
    // This may cut off a recoil before its last step, the one that clears recoiling. The new
    // sequence clears it instead; without that, playFireEffect would go on returning early and the
    // cannon would no longer kick or flash.
    seat.gun->stopAllActions();
    seat.gun->runAction(sequence(scaleTo(SWITCH_SQUASH_SECONDS, 1, SWITCH_SQUASH),
                                 backOut(scaleTo(SWITCH_BACK_SECONDS, 1, 1)),
                                 call([&seat] { seat.recoiling = false; })));
}

// Replaces the skill button with the one for the own cannon. The cannon type is read from the
// room's entry for the own player, or from the role if there is none, and not from the skin passed
// in. A cannon without a config row, or with a skill other than the two known here, ends up with
// no button.
void CatchFishUI::checkSkill(const GunSkin& /*skin*/) {
    const RoleInfo& role = ctrls().get<RoleCtrl>().getModel().getRoleInfo();
    const PlayerInfo* self = model().getSelfPlayer();
    const Gun* gun = _C<Gun>().find(self ? self->gunType : role.gun);
    const std::string skill = gun ? gun->skill : std::string();
    if (SkillIcon* old = _skill.get()) {
        old->removeFromParent();
        _skill.reset();
    }
    if (skill != FROZEN_SKILL && skill != VIOLENT_SKILL) return;
    const std::string icon = "catch_fish_ui/" + skill + "_icon.png";
    std::unique_ptr<SkillIcon> button;
    if (skill == FROZEN_SKILL) {
        button = std::make_unique<FrozenSkillIcon>(icon);
    } else {
        button = std::make_unique<ViolentSkillIcon>(icon);
    }
    SkillIcon& placed = add(std::move(button));
    placed.setPosition(SKILL_POS);
    placed.onCreate();
    _skill = &placed;
}

void CatchFishUI::onUpdateGun(const UpdateGunInfo& info) {
    HudSeat* seat = seatOfRole(info.roleId);
    if (!seat) return;
    if (model().isMe(info.roleId)) {
        // The ladder is reloaded because the cannon type may have changed. The role gets the
        // pushed level after loadLevels, which sets one of its own. All this precedes updateGun,
        // since a new skin leads to checkSkill, which may read the role.
        loadLevels(info.gunType, info.gunLevel);
        RoleModel& role = ctrls().get<RoleCtrl>().getModel();
        role.setGun(info.gunType);
        role.setGunLevel(info.gunLevel);
    }
    if (const GunLevel* row = levelRow(info.gunType, info.gunLevel)) updateGun(*seat, *row, true);
}

void CatchFishUI::onFire(const FireInfo& fire) {
    HudSeat* seat = seatOfRole(fire.roleId);
    const PlayerInfo* player = model().getPlayerInfo(fire.roleId);
    if (!seat || !player) return;
    // The angle comes in radians. At a bottom seat 90 degrees gives a turn of 0, and 120 gives 90
    // - 120 = -30. At a top seat 300 degrees is first brought down to 120 and then gives 120 - 90
    // = 30.
    double degrees = fire.fireAngle * 180.0 / std::numbers::pi;
    if (degrees > 180) degrees -= 180;
    const double turn = isTopSeat(seat->index) ? degrees - 90 : 90 - degrees;
    playFireEffect(*seat, static_cast<float>(turn));
    updateGold(*seat, player->gold);
    if (!model().isMe(fire.roleId)) return;
    // Own shots alone charge the skill, by the level of the cannon, and just while the button
    // takes power.
    if (SkillIcon* skill = _skill.get(); skill && skill->canAddPower()) skill->updatePowerValue(player->gunLevel);
}

// The turn restarts at each shot, even during a recoil, so the cannon keeps following the aim. The
// recoil is not restarted: its two halves take 0.05 + 0.05 = 0.1 seconds, and a shot within that
// time adds neither a kick nor a muzzle flash.
void CatchFishUI::playFireEffect(HudSeat& seat, float degrees) {
    seat.pnlRotate->stopAllActions();
    seat.pnlRotate->runAction(rotateTo(TURN_SECONDS, degrees));
    if (seat.recoiling) return;
    seat.recoiling = true;
    seat.gun->stopAllActions();
    // The line above may have stopped the squash of a cannon switch halfway, which would leave the
    // cannon out of shape.
    seat.gun->setScale(1);
    seat.gun->runAction(sequence(scaleTo(RECOIL_SECONDS, 1, RECOIL_SQUASH), scaleTo(RECOIL_SECONDS, 1, 1),
                                 call([&seat] { seat.recoiling = false; })));
    for (int i = 0; i < seat.useFireEffects; ++i) {
        AnimationView& effect = *seat.allFireEffects[static_cast<size_t>(i)];
        effect.setVisible(true);
        effect.stop();
        effect.play();
    }
}

// Besides writing the number, this may start the cannon guide. That happens for the own seat in a
// normal room, once for each gold band, with the bands already done remembered in the preferences.
// _pendingBand hands the news to the ladder at the next press of plus, and onPlus clears it after
// use.
void CatchFishUI::updateGold(HudSeat& seat, int64_t gold) {
    // No guide starts while the seats are first filled.
    if (_filled && model().getCatchType() == CatchFishConst::CatchType::NORMAL && seat.index == _selfPos) {
        const int band = GunLevelLadder::bandOf(gold);
        const std::string key = fmt::format("{}{}", GUIDE_BAND_PREFERENCE, band);
        if (!preferences().getBool(key, false)) {
            _pendingBand = true;
            // Stored before the guide starts, so that a gold update during it finds the band
            // already done.
            preferences().setBool(key, true);
            ctrls().get<GuideCtrl>().triggerGunLevel(GUN_LEVEL_GUIDE_STEP);
        }
    }
    seat.gold->setText(fmt::format("{}", gold));
}

void CatchFishUI::onPlayerGold(int32_t roleId) {
    HudSeat* seat = seatOfRole(roleId);
    const PlayerInfo* player = model().getPlayerInfo(roleId);
    if (seat && player) updateGold(*seat, player->gold);
}

void CatchFishUI::onRoleGold() {
    const PlayerInfo* self = model().getSelfPlayer();
    HudSeat* seat = getSelfPlayer();
    if (!self || !seat) return;
    const int64_t gold = ctrls().get<RoleCtrl>().getModel().getGold();
    // The room keeps its own figure for the gold, which onFire and onPlayerGold display; without
    // this line the next shot could bring back the old number. The entry is fetched by role id
    // because the pointer in self is const.
    if (PlayerInfo* own = model().getPlayerInfo(self->roleId)) own->gold = gold;
    updateGold(*seat, gold);
}

void CatchFishUI::onPlus() {
    if (_levels.empty()) return;
    const int rows = static_cast<int>(_levels.size());
    // In a normal room the player's gold and a pending band help to choose the row, with gold
    // counted as 0 if the own player is not known. In a private room the step depends on _minRow
    // instead.
    if (model().getCatchType() == CatchFishConst::CatchType::NORMAL) {
        const PlayerInfo* self = model().getSelfPlayer();
        const int row = GunLevelLadder::plus(_currentRow, rows, self ? self->gold : 0, _pendingBand);
        _pendingBand = false;
        _requestUpdateGun(row);
    } else {
        _requestUpdateGun(GunLevelLadder::plusInRoom(_currentRow, rows, _minRow));
    }
}

void CatchFishUI::onMinus() {
    if (_levels.empty()) return;
    const int rows = static_cast<int>(_levels.size());
    if (model().getCatchType() == CatchFishConst::CatchType::NORMAL) {
        const PlayerInfo* self = model().getSelfPlayer();
        _requestUpdateGun(GunLevelLadder::minus(_currentRow, rows, self ? self->gold : 0, _pendingBand));
    } else {
        _requestUpdateGun(GunLevelLadder::minusInRoom(_currentRow, rows, _minRow));
    }
}

// Asks for the change and leaves _currentRow alone; loadLevels moves it when the answer reaches
// onUpdateGun. A request is dropped while a switch is still running, and so is a row outside the
// ladder: with 10 rows, 0 and 11 are dropped and 10 reads _levels[9].
void CatchFishUI::_requestUpdateGun(int row) {
    if (model().isSwitching()) return;
    const PlayerInfo* self = model().getSelfPlayer();
    if (!self || row < 1 || row > static_cast<int>(_levels.size())) return;
    _ctrl->updateGun(
        {.roleId = self->roleId, .gunLevel = _levels[static_cast<size_t>(row - 1)].level, .gunType = self->gunType});
}

void CatchFishUI::onSeatTouched(HudSeat& seat) {
    if (!seat.roleId) return;
    // The own cannon toggles the options, another player's toggles his avatar window, each at the
    // point worked out in buildSeat.
    if (seat.index == _selfPos) {
        _popups->toggleOption(_points[static_cast<size_t>(seat.index - 1)]);
        return;
    }
    if (const PlayerInfo* player = model().getPlayerInfo(*seat.roleId)) {
        _popups->toggleAvatar(_points[static_cast<size_t>(seat.index - 1)], *player);
    }
}

void CatchFishUI::onTouchChangeGun() {
    openShop(ShopConst::Tab::GUN);
}

void CatchFishUI::onRedPacket(bool start, bool end, bool packet) {
    // Nothing is done if the icon is not in the view table, so no view is asked for that the app
    // does not have.
    if (!app().views().contains(RED_PACKET_ICON.name)) return;
    if (end) return viewMgr().close(RED_PACKET_ICON);
    // Only a start opens the icon; otherwise it is looked up and may be absent. A dynamic_cast of
    // a null pointer gives null, so that case needs no test of its own.
    ViewBase* icon = start ? &viewMgr().show(RED_PACKET_ICON) : viewMgr().getViewByName(RED_PACKET_ICON);
    if (auto* face = dynamic_cast<RedPacketFace*>(icon)) face->showRedPacket(packet);
}

}  // namespace ondavel
