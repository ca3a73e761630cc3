// The fishing scene's catches and the room's effects: coins, gold labels, cards, hit chains, the tide, the freeze
// and the berserk overlay.
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/catch_fish/award_fish_object.h"
#include "app/views/catch_fish/catch_award_drop.h"
#include "app/views/catch_fish/catch_fish_hud.h"
#include "app/views/catch_fish/catch_fish_view.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/catch_fish/room_animation.h"
#include "app/views/component/show_awards_params.h"
#include "app/views/component/widget_factory.h"
#include "app/views/view_mgr.h"
#include "config/gold_effect.h"
#include "config/gun_level_map.h"
#include "config/gun_skin.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "lib/jobs/job_scheduler.h"

namespace ondavel {
namespace {

// Turns the room's pushes into what the player sees: coins and gold labels for catches, links and
// nets for chained hits, the tide, the freeze and the berserk overlay. A catch enters at onDrop,
// which passes each fish through _addDrop to coinShower and goldLabel; coins and labels are drawn
// from two pools and handed back by the last step of their own action. Fish are looked up by id
// and may be absent, so each handler has an answer for a fish that is not there. Nodes are
// remembered through Ref, which reads null once the node is gone, and are tested before use.
// Positions come in board space with y down and are flipped to 576 - y for the layers.
constexpr double kRadiansToDegrees = 180 / std::numbers::pi;
constexpr int kLinkRow = 201;
constexpr int kCoinRow = 303;
constexpr int kFreezeRow = 701;
constexpr int kCritRow = 703;
constexpr int kCatchCries = 17;
constexpr float kCoinGap = 60;
constexpr double kCoinJumpTime = 2;
constexpr float kCoinJumpHeight = 50;
constexpr int kCoinJumps = 3;
constexpr double kCoinStagger = 0.05;
// Board units per second, so the flight time follows the distance: a coin 500 units from its seat
// flies for 0.5 s.
constexpr double kCoinSpeed = 1000;
constexpr float kLabelRise = 70;
constexpr double kLabelGrow = 0.5;
constexpr double kLabelStay = 0.7;
constexpr double kLabelFade = 0.3;
constexpr float kLabelFontSize = 32;
constexpr double kTideSpeedUp = 8;
constexpr double kTideTime = 5;
constexpr int kTideZ = -1;
constexpr float kCritOverlayY = 110;

void playSound(std::string_view name) {
    engine().audio().playEffect(resPath::getSound(name));
}

// Both ends of a row's range count, and the first matching row wins, so the table's order matters
// if ranges overlap. Odds outside every row get the default count.
int coinCount(int odds) {
    for (const GoldEffect& row : _C<GoldEffect>())
        if (odds >= row.low && odds <= row.high) return row.num;
    return GoldEffect::DEFAULT_NUM;
}

}  // namespace

// Counts the fish still alive rather than the map's size, because an entry may remain after its
// node has gone.
size_t CatchFishView::fishCount() const {
    size_t count = 0;
    for (const auto& [id, ref] : _fishes)
        if (ref) ++count;
    return count;
}

AnimationView* CatchFishView::freezeOverlay() const {
    return _freezeOverlay.get();
}

AnimationView* CatchFishView::critOverlay() const {
    return _critOverlay.get();
}

// Answers a board point with y down, which the caller must flip for a layer. An unknown player or
// a seat outside 1 to SEAT_COUNT falls back to seat 3, so the index into GUN_POS stays in range.
Vec2 CatchFishView::seatPoint(int32_t roleId) const {
    const PlayerInfo* player = model().getPlayerInfo(roleId);
    const int seat = player && player->pos >= 1 && player->pos <= CatchFishModel::SEAT_COUNT ? player->pos : 3;
    return CatchFishModel::GUN_POS[seat - 1];
}

// A filled `parked` marks a free member. Moving it to the parent empties it, which marks the
// member as in flight until releasePooled fills it again. The node keeps its old look, so the
// caller must reset whatever the last flight changed.
Node* CatchFishView::takePooled(std::vector<Pooled>& pool, Node& parent) {
    for (Pooled& member : pool) {
        if (!member.parked) continue;
        Node& node = parent.add(std::move(member.parked));
        member.live = &node;
        return &node;
    }
    return nullptr;
}

// The member joins the pool already in flight, with `parked` empty; it becomes reusable only once
// releasePooled takes it back.
Node& CatchFishView::addPooled(std::vector<Pooled>& pool, Node& parent, std::unique_ptr<Node> node) {
    Node& shown = parent.add(std::move(node));
    pool.push_back({.parked = nullptr, .live = &shown});
    return shown;
}

// Takes ownership back from the parent. The actions are stopped so that the next use does not
// continue the old sequence. A node that is no live member of this pool is left alone.
void CatchFishView::releasePooled(std::vector<Pooled>& pool, Node& node) {
    for (Pooled& member : pool) {
        if (member.live.get() != &node) continue;
        member.parked = node.detach();
        member.parked->stopAllActions();
        member.live.reset();
        return;
    }
}

// --- Catches

void CatchFishView::onDrop(const DropInfo& drop) {
    // Past this check the catcher is known, which the seat lookup for the award at the end relies
    // on.
    if (!model().getPlayerInfo(drop.roleId)) return;
    std::vector<Ref<FishObject>> dying;
    int64_t totalGold = 0;
    int totalOdds = 0;
    // Watches the scene itself, since showing a drop may end it; the loop then returns without
    // touching a member again.
    const Ref<CatchFishView> self(this);
    for (const FishDrop& entry : drop.drops) {
        DropShow show{.roleId = drop.roleId,
                      .x = BOARD_WIDTH / 2,
                      .y = BOARD_HEIGHT / 2,
                      .gold = entry.gold,
                      .goldDrop = 0,
                      .crit = entry.crit};
        // A caught fish shows its coins where it swims. One that is not on the board shows them at
        // the centre (512, 288), adds its gold but no odds, and leaves its id in
        // _removedBeforeBirth.
        if (FishObject* caught = fish(entry.fishId)) {
            show.x = caught->getX();
            show.y = caught->getY();
            show.goldDrop = caught->getGoldDrop();
            dying.emplace_back(caught);
        } else {
            _removedBeforeBirth.insert(entry.fishId);
        }
        _addDrop(show);
        if (!self) return;
        totalOdds += show.goldDrop;
        totalGold += entry.gold;
    }
    // The dying waits until every entry is summed, because the total decides: a push without any
    // gold leaves the fish swimming. Each reference is tested again, as a fish may have gone while
    // the drops were shown.
    if (totalGold > 0) {
        for (Ref<FishObject>& ref : dying) {
            FishObject* caught = ref.get();
            if (!caught) continue;
            _removeFish(*caught);
            playSound(fmt::format("fish_{:02d}", engine().random().between(1, kCatchCries)));
            caught->playDie();
        }
    }
    // The odds are summed over the whole push, so fish of 12 and 18 together reach 30 and are
    // celebrated although neither would be alone.
    if (totalOdds >= BIG_WIN_ODDS && totalGold > 0) {
        model().dispatchEvent(
            CatchFishModel::EVENT_PLAY_AWARD,
            PlayAwardInfo{.index = model().getViewPosOfPlayer(model().getPlayerInfo(drop.roleId)->pos),
                          .award = totalGold});
        playSound("bingo");
    }
}

// The own purse is set to the room's figure, not increased by the drop, so running this for each
// fish of a push counts nothing twice. It happens before the gold test, so a drop without gold
// still updates the purse but shows nothing.
void CatchFishView::_addDrop(const DropShow& drop) {
    if (model().isMe(drop.roleId))
        if (const PlayerInfo* self = model().getPlayerInfo(drop.roleId))
            ctrls().get<RoleCtrl>().getModel().setGold(self->gold);
    if (drop.gold <= 0) return;
    coinShower(drop);
    goldLabel(drop);
}

void CatchFishView::coinShower(const DropShow& drop) {
    const int count = coinCount(drop.goldDrop);
    const Vec2 seat = seatPoint(drop.roleId);
    const Vec2 target{seat.x, static_cast<float>(BOARD_HEIGHT) - seat.y};
    // On a turned board the scene stands on its head, so the hop is negated to rise on the
    // player's screen.
    const float jump = model().isRotate() ? -kCoinJumpHeight : kCoinJumpHeight;
    for (int i = 0; i < count; ++i) {
        Node* node = takePooled(_coins, *_dropLayer);
        if (!node) {
            auto coin = std::make_unique<AnimationView>(AnimationViewParams{.name = "dropGold"});
            coin->setRotation(90);
            coin->setAnchor({0.5F, 0.5F});
            node = &addPooled(_coins, *_dropLayer, std::move(coin));
        }
        // The cast holds because only AnimationView nodes are ever put into _coins. Rotation and
        // anchor are set once at creation; opacity and animation are reset here for a reused coin.
        auto& coin = static_cast<AnimationView&>(*node);
        coin.setOpacity(255);
        coin.stop();
        // The animation made here is only a test of whether the row can be built; the coin plays
        // the row itself, or else shows the still icon.
        if (makeRoomAnimation(kCoinRow)) {
            coin.play({.resId = kCoinRow});
        } else {
            coin.setFrame(resPath::getIcon("gold.png"));
        }
        // Spreads the row evenly about the catch: three coins stand at -60, 0 and +60 from drop.x,
        // four at -90, -30, 30 and 90.
        const Vec2 start{static_cast<float>((i - (count - 1) / 2.0) * kCoinGap + drop.x),
                         static_cast<float>(BOARD_HEIGHT - drop.y)};
        coin.setPosition(start);
        const double flight = std::hypot(target.x - start.x, target.y - start.y) / kCoinSpeed;
        const Ref<Node> ref(&coin);
        // The coin hops three times on the spot in 2 s, waits 0.05 s for each coin before it, so
        // the third leaves 0.1 s after the first, then flies to the seat and returns to the pool.
        coin.runAction(sequence(jumpBy(kCoinJumpTime, {0, 0}, jump, kCoinJumps), delay(i * kCoinStagger),
                                moveTo(flight, target), call([this, ref] {
                                    if (Node* arrived = ref.get()) {
                                        static_cast<AnimationView*>(arrived)->stop();
                                        releasePooled(_coins, *arrived);
                                    }
                                })));
    }
    playSound("gold");
}

// The label is pooled but its container is made anew for each drop, holding the critical-hit
// pictures when the multiplier is above 1. The container carries position, turn, scale and fade,
// so the pooled label needs little resetting.
void CatchFishView::goldLabel(const DropShow& drop) {
    const bool crit = drop.crit > 1;
    auto holder = std::make_unique<Node>();
    // Lets the container's fade reach the label and the pictures inside it.
    holder->setCascadeOpacity(true);
    if (crit) {
        if (auto bg = makeRoomSprite("catch_fish_ui/txt_crit_bg.png")) {
            bg->setAnchor({0.5F, 0.5F});
            holder->add(std::move(bg));
        }
        if (auto word = makeRoomSprite("catch_fish_ui/txt_crit.png")) {
            // Anchored at its right end, the word stops at the container's origin, where the
            // amount begins.
            word->setAnchor({1, 0.5F});
            holder->add(std::move(word));
        }
    }
    Node& container = _dropLayer->add(std::move(holder));
    Text* label = static_cast<Text*>(takePooled(_labels, container));
    if (!label) {
        auto made = WidgetFactory::label({.text = {}, .fontSize = kLabelFontSize});
        made->setTextColor({255, 230, 90, 255});
        made->setOutline(TextOutline{.color = {120, 60, 0, 255}, .width = 2});
        label = &static_cast<Text&>(addPooled(_labels, container, std::move(made)));
    }
    label->setText("+" + std::to_string(drop.gold));
    label->setAnchor({0.5F, 0.5F});
    label->setOpacity(255);
    // Needs the text set first, as it uses the measured width. On a critical catch an 80-wide
    // amount is centred at 40 and so spans 0 to 80, right after the word; otherwise it is centred
    // on the origin.
    label->setPosition(crit ? label->size().width / 2 : 0, 0);
    const bool turned = model().isRotate();
    // A catch at y 200 lies at 376 in the layer and its label at 446, or at 306 on a turned board,
    // where minus is up for the player. The half turn below keeps the text upright there.
    container.setPosition(static_cast<float>(drop.x),
                          static_cast<float>(BOARD_HEIGHT - drop.y) + (turned ? -kLabelRise : kLabelRise));
    if (turned) container.setRotation(-180);
    container.setScale(0);
    const Ref<Node> labelRef(label);
    const Ref<Node> containerRef(&container);
    container.runAction(sequence(backOut(scaleTo(kLabelGrow, 1)), delay(kLabelStay), fadeOut(kLabelFade),
                                 call([this, labelRef, containerRef] {
                                     // The label must leave before its container is removed, or it
                                     // would go with the container instead of back to the pool.
                                     if (Node* shown = labelRef.get()) releasePooled(_labels, *shown);
                                     if (Node* box = containerRef.get()) box->removeFromParent();
                                 })));
}

// Unlike gold, treasure is added to the own purse, so each push must be handled once. The fish is
// only read for its position and is not removed here; without it the card starts at the board's
// centre.
void CatchFishView::onDropTreasure(const TreasureDropInfo& drop) {
    const PlayerInfo* player = model().getPlayerInfo(drop.roleId);
    if (!player) return;
    double x = BOARD_WIDTH / 2;
    double y = BOARD_HEIGHT / 2;
    if (FishObject* caught = fish(drop.fishId)) {
        x = caught->getX();
        y = caught->getY();
    }
    if (model().isMe(drop.roleId)) ctrls().get<RoleCtrl>().getModel().addTreasure(drop.treasure);
    _dropLayer->add(std::make_unique<CatchAwardDrop>(CatchAwardDropParams{
        .model = &model(), .x = x, .y = y, .pos = player->pos, .icon = "card_big", .amount = drop.treasure}));
}

// --- The room's effects

void CatchFishView::onHit(const HitResultInfo& hit) {
    // Draws the chain from the struck fish to each further fish it reached. A fish that has gone
    // is skipped, and the struck fish itself is only the starting point: it neither flashes nor
    // gets a net here.
    const PlayerInfo* shooter = model().getPlayerInfo(hit.roleId);
    if (!shooter) return;
    for (const FishHit& entry : hit.hits) {
        FishObject* struck = fish(entry.fishId);
        if (!struck) continue;
        // Stays 0 when the gun level or its skin is not found; the chain is then drawn without
        // nets.
        int netRes = 0;
        if (const GunLevel* level = _C<GunLevelMap>().findAtOrBelow(entry.bulletType, shooter->gunLevel))
            if (const GunSkin* skin = _C<GunSkin>().find(level->skinId)) netRes = skin->netRes;
        for (int32_t further : entry.extraFishes) {
            FishObject* reached = fish(further);
            if (!reached) continue;
            if (auto link = makeRoomAnimation(kLinkRow, {.autoRemove = true})) {
                const double dx = reached->getX() - struck->getX();
                const double dy = reached->getY() - struck->getY();
                link->setAnchor({0, 0.5F});
                link->setPosition(struck->position());
                // Board y runs down, so the angle grows clockwise: a fish 100 right of and 100
                // below the struck one gives 45 degrees.
                link->setRotation(static_cast<float>(std::atan2(dy, dx) * kRadiansToDegrees));
                // Stretches the link from its left end to the reached fish: a distance of 300 with
                // a picture 150 wide gives a scale of 2. The test avoids dividing by zero.
                if (link->size().width > 0)
                    link->setScaleX(static_cast<float>(std::hypot(dx, dy) / link->size().width));
                _fishLayer->add(std::move(link), reached->zOrder()).play();
            }
            reached->playBeHit();
            if (auto net = netRes > 0 ? makeRoomAnimation(netRes, {.autoRemove = true}) : nullptr) {
                net->setAnchor({0.5F, 0.5F});
                net->setPosition(reached->position());
                _fishLayer->add(std::move(net), reached->zOrder()).play();
            }
        }
    }
}

// Clears the board for the tide. Born fish are marked dead and rush off at the higher speed, while
// unborn ones are removed at once. The own aim is ended first.
void CatchFishView::onFishStrikes() {
    if (const PlayerInfo* self = model().getSelfPlayer()) _stopAim(self->roleId);
    for (auto& [id, ref] : _fishes) {
        FishObject* swimmer = ref.get();
        if (!swimmer) continue;
        if (swimmer->isBorned()) {
            swimmer->setSpeed(kTideSpeedUp);
            swimmer->setDead();
        } else {
            // _removeFish does not take the node off its layer, so that is done separately.
            _removeFish(*swimmer);
            swimmer->removeFromParent();
        }
    }
    jobSch().stop();
    if (auto wave = makeRoomSprite(resPath::getUIImage(TIDE_WAVE))) {
        wave->setAnchor({0, 0.5F});
        const float height = wave->size().height;
        // Fits the wave to the board's height, keeping its proportions: a picture 288 high is
        // doubled.
        if (height > 0) wave->setScale(static_cast<float>(BOARD_HEIGHT) / height);
        wave->setPosition(static_cast<float>(BOARD_WIDTH), static_cast<float>(BOARD_HEIGHT / 2));
        Sprite& shown = _fishLayer->add(std::move(wave), kTideZ);
        // The scaled width is needed for the end point: the wave starts with its left edge at the
        // board's right side and stops when its right edge has passed the left side.
        const float width = shown.size().width * shown.scaleX();
        shown.runAction(sequence(moveTo(kTideTime, {-width, static_cast<float>(BOARD_HEIGHT / 2)}), removeSelf()));
    }
    playSound("waves");
}

// A second freeze while the overlay stands only restarts the animation and does not pause the fish
// again. Without a heads-up layer there is no overlay, but the fish are still paused.
void CatchFishView::onEnterFrozen() {
    if (AnimationView* overlay = _freezeOverlay.get()) {
        overlay->stop();
        overlay->play();
        return;
    }
    if (ViewBase* hud = _ui.get()) {
        if (auto overlay = makeRoomAnimation(kFreezeRow)) {
            // Over the whole screen, wherever the heads-up layer has its origin.
            overlay->setAnchor({0.5F, 0.5F});
            overlay->setPosition(
                hud->toLocal({static_cast<float>(BOARD_WIDTH / 2), static_cast<float>(BOARD_HEIGHT / 2)}));
            AnimationView& shown = hud->add(std::move(overlay), -1);
            shown.play();
            _freezeOverlay = &shown;
        }
    }
    for (auto& [id, ref] : _fishes)
        if (FishObject* swimmer = ref.get()) swimmer->pause();
}

// The fish resume whether or not an overlay was shown, matching onEnterFrozen, which pauses them
// in either case.
void CatchFishView::onCancelFrozen() {
    if (AnimationView* overlay = _freezeOverlay.get()) overlay->removeFromParent();
    _freezeOverlay.reset();
    for (auto& [id, ref] : _fishes)
        if (FishObject* swimmer = ref.get()) swimmer->resume();
}

// The overlay hangs on the own cannon panel of the heads-up layer, so nothing is shown without
// one. Entering again restarts the standing overlay instead of adding a second.
void CatchFishView::onEnterCrit() {
    if (AnimationView* overlay = _critOverlay.get()) {
        overlay->stop();
        overlay->play();
        return;
    }
    CatchFishHud* hud = getUI();
    Node* panel = hud ? hud->getSelfRotatePanel() : nullptr;
    if (!panel) return;
    if (auto overlay = makeRoomAnimation(kCritRow)) {
        overlay->setAnchor({0.5F, 0.5F});
        overlay->setPosition(panel->size().width / 2, kCritOverlayY);
        AnimationView& shown = panel->add(std::move(overlay));
        shown.play();
        _critOverlay = &shown;
    }
}

// The boss dies on screen whoever killed it, but the prize window opens only for the own kill and
// only when there is a picture. A boss that is not on the board ends the handling at once, prize
// window included.
void CatchFishView::onKillBoss(const BossKillInfo& kill) {
    FishObject* boss = fish(kill.bossId);
    if (!boss) return;
    // Only a prize fish wins something to show: its prize's big picture.
    const auto* prize = dynamic_cast<const AwardFishObject*>(boss);
    // Copied before the death starts, so the picture's name no longer depends on the fish.
    const std::string icon = prize ? prize->getDropIcon() : std::string();
    _removeFish(*boss);
    boss->playDie();
    if (!model().isMe(kill.roleId) || icon.empty()) return;
    viewMgr().showAwards({.awards = {{.icon = icon}}});
}

void CatchFishView::onCancelCrit() {
    if (AnimationView* overlay = _critOverlay.get()) overlay->removeFromParent();
    _critOverlay.reset();
}

}  // namespace ondavel
