/*
 * Runs the fishing board: the room model's events become fish, bullets and aim boxes, and touches
 * or automatic fire become shots that go to the controller and then to the model. Each frame moves
 * the fish, then the bullets, then tests for hits, and fires last. The layers own the nodes; the
 * maps here hold references that can turn null, so they are tested before use. Fish and bullet
 * positions count y from the board's top while nodes count it from the bottom, hence the many
 * `BOARD_HEIGHT - y`. A call to the model or controller can end the view, so several paths hold a
 * Ref to it and test that before going on.
 */
#include "app/views/catch_fish/catch_fish_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/boss_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/utils/res_path.h"
#include "app/views/activity/first_recharge_view_name.h"
#include "app/views/arena/arena_view_name.h"
#include "app/views/catch_fish/bullet_object.h"
#include "app/views/catch_fish/catch_fish_hud.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/catch_fish/fish_factory.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/catch_fish/icon_windows.h"
#include "app/views/catch_fish/room_animation.h"
#include "app/views/component/animation_mgr.h"
#include "app/views/replace_package/replace_award_view_name.h"
#include "app/views/replace_package/replace_package_view_name.h"
#include "app/views/view_mgr.h"
#include "app/views/view_table.h"
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/touch_dispatcher.h"
#include "lib/jobs/job_scheduler.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

constexpr double kPi = std::numbers::pi;
// Must stay above every fish. A fish's place is its depth times 16 plus 0 to 15, so depths up to
// 624 end at 9999, just below the ripple.
constexpr int kRippleZ = 10000;
// Each fish depth of the table spans this many places on the fish layer, one for each atlas met.
constexpr int kFishBands = 16;
constexpr int kRippleRow = 501;
constexpr uint8_t kRippleOpacity = 200;
constexpr int kAimBoxZ = 1;
constexpr double kAimRadius = 20;
constexpr float kAimBoxGap = 20;
constexpr float kLockInset = 15;
constexpr float kLockHeight = 20;
constexpr int kSeaFloors = 3;
constexpr int kMusicTracks = 8;
constexpr int kMaxStarfish = 3;
constexpr int kStarfishMinDelay = 2;
constexpr int kStarfishMaxDelay = 8;
constexpr double kFrameAtSixty = 1.0 / 60;
// The frame counts must match the numbered pictures exactly: a starfish with a frame missing is
// not placed at all.
constexpr int kSpottedFrames = 12;
constexpr int kStripedFrames = 13;
constexpr double kStarfishFrameTime = 0.2;

// The edges count as outside here, whereas getViewPortFishes counts them as inside.
bool inside(double x, double y) {
    return x > 0 && x < CatchFishView::BOARD_WIDTH && y > 0 && y < CatchFishView::BOARD_HEIGHT;
}

void playSound(std::string_view name) {
    engine().audio().playEffect(resPath::getSound(name));
}

}  // namespace

CatchFishView::CatchFishView(const CatchSceneParams& params) : _ctrl(params.ctrl) {
    require(_ctrl.get() != nullptr, "CatchFishView: a scene is built for a room's controller");
    setModel(&_ctrl->getModel());
}

CatchFishView::~CatchFishView() = default;

CatchFishCtrl& CatchFishView::ctrl() const {
    return *_ctrl;
}

CatchFishModel& CatchFishView::model() const {
    return _ctrl->getModel();
}

// The order matters. The layers come first because the floor and the fish are added to them. The
// listeners come before unfreezeEvents, so that the pushes it lets through find the view
// listening, and the fish of the room's snapshot are queued before those pushes add to or change
// them.
void CatchFishView::onCreate() {
    buildLayers();
    listen();
    _initUI();
    // Turns the whole board for a player seated on the far side. What must still read upright, the
    // sea layer and the aim boxes, is turned by another half circle where it is built.
    if (model().isRotate()) setRotation(180);
    buildSeaFloor();
    if (const RoomInfo* room = model().getRoomInfo()) _addFishes(room->fishes);
    ctrl().unfreezeEvents();
    // The held pushes may have ended the room.
    if (!_ctrl) return;
    enableTouch();
    // A room can be frozen already when it is entered, and then no event announces it, so the
    // handler is called directly.
    if (model().isFrozen()) onEnterFrozen();
    scheduleUpdate();
}

void CatchFishView::buildLayers() {
    const Size board{static_cast<float>(BOARD_WIDTH), static_cast<float>(BOARD_HEIGHT)};
    setSize(board);
    setAnchor({0.5F, 0.5F});
    setPosition(board.width / 2, board.height / 2);
    auto layer = [&](std::string name) {
        Node& node = add<Node>();
        node.setName(std::move(name));
        node.setSize(board);
        // Centred, so that a layer turned on its own turns about the screen's centre too.
        node.setAnchor({0.5F, 0.5F});
        node.setPosition(board.width / 2, board.height / 2);
        return &node;
    };
    _seaLayer = layer("seaLayer");
    _fishLayer = layer("fishLayer");
    _bulletLayer = layer("bulletLayer");
    _dropLayer = layer("dropLayer");
}

void CatchFishView::listen() {
    using M = CatchFishModel;
    addModelEvent(M::EVENT_PLAYER_LEAVE, [this](int32_t roleId) { onPlayerLeave(roleId); });
    addModelEvent(M::EVENT_FISH_BORN, [this](const std::vector<FishInfo>& fishes) { _addFishes(fishes); });
    addModelEvent(M::EVENT_FIRE, [this](const FireInfo& fire) { onFire(fire); });
    addModelEvent(M::EVENT_HIT, [this](const HitResultInfo& hit) { onHit(hit); });
    addModelEvent(M::EVENT_AIM, [this](const AimInfo& aim) { showAimBox(aim); });
    addModelEvent(M::EVENT_STOP_AIM, [this](int32_t roleId) { _stopAim(roleId); });
    addModelEvent(M::EVENT_DROP, [this](const DropInfo& drop) { onDrop(drop); });
    // Only switching the aim mode off matters here, and only while a fish is held; switching it on
    // waits for a touch to choose the fish.
    addModelEvent(M::EVENT_SET_AIM, [this](bool toAim) {
        if (!toAim && _aimFish) model().onStopAim(model().getSelfPlayer()->roleId);
    });
    addModelEvent(M::EVENT_FISH_STRIKES, [this] { onFishStrikes(); });
    addModelEvent(M::EVENT_DROP_TREASURE, [this](const TreasureDropInfo& drop) { onDropTreasure(drop); });
    addModelEvent(M::EVENT_ENTER_FROZEN, [this] { onEnterFrozen(); });
    addModelEvent(M::EVENT_CANCEL_FROZEN, [this] { onCancelFrozen(); });
    addModelEvent(M::EVENT_ENTER_CRIT, [this] { onEnterCrit(); });
    addModelEvent(M::EVENT_CANCEL_CRIT, [this] { onCancelCrit(); });
    addModelEvent(ctrls().get<BossCtrl>().getModel(), BossModel::EVENT_KILL_BOSS,
                  [this](const BossKillInfo& kill) { onKillBoss(kill); });
    if (app().hasSession()) session().addEventListener(lifetime(), SessionEvent::closed, [this] { onSessionClosed(); });
}

void CatchFishView::_initUI() {
    // The layer is optional: without its entry in the view table the board still runs, and getUI
    // answers null.
    if (_V().contains(CATCH_FISH_UI.name)) {
        _ui = &viewMgr().show(CATCH_FISH_UI, {.ctrl = _ctrl});
    } else {
        logInfo("the room is shown without its heads-up layer, which is not in the view table yet");
    }
    // After an arena match the lobby opens again with the first normal room.
    if (ArenaModel& arena = ctrls().get<ArenaCtrl>().getModel(); arena.isReopenView()) {
        // Cleared before the lobby is shown, so that one match reopens it once.
        arena.setReopenView(false);
        viewMgr().show(ARENA_VIEW);
    }
    LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    // Runs once whichever branch below is taken: at once when there is no window to show,
    // otherwise when the download or the award window closes. The download window goes first and
    // is marked as shown, so a later entry passes on to the other branches.
    auto firstEnter = [] { ctrls().get<RoleCtrl>().getModel().firstEnter(); };
    if (login.isOpenDownload() && !login.isShowDownload()) {
        login.setShowDownload(true);
        viewMgr().show(REPLACE_PACKAGE_VIEW, {.closeHandler = firstEnter});
    } else if (role.isChangeBag()) {
        viewMgr().show(REPLACE_AWARD_VIEW, {.closeHandler = firstEnter});
    } else {
        role.firstEnter();
    }
}

// Null when the layer was not built, has gone or is closed, so callers must test the result each
// time and not keep it.
CatchFishHud* CatchFishView::getUI() const {
    ViewBase* ui = _ui.get();
    return ui && !ui->closed() ? dynamic_cast<CatchFishHud*>(ui) : nullptr;
}

void CatchFishView::placeByAtlas(FishObject& fish) {
    // Fish of one depth overlap in any order; those of one atlas go together, so that they draw in one call. The
    // atlas is known once its picture has loaded, and a fish may change pictures.
    const auto& frame = fish.frame();
    // Until the picture has loaded the fish keeps the place it was given at birth, the first of
    // its depth's band.
    if (!frame || !frame->texture) return;
    auto it = std::find(_fishAtlases.begin(), _fishAtlases.end(), frame->texture.get());
    if (it == _fishAtlases.end()) it = _fishAtlases.insert(it, frame->texture.get());
    // For example, depth 3 with the second atlas met gives 3 * 16 + 1 = 49, still below 64, where
    // depth 4 starts. A 17th atlas wraps round to place 0: it shares a place with the first, which
    // may cost draw calls but never moves a fish into another depth.
    const int z = fish.getZOrder() * kFishBands + static_cast<int>(it - _fishAtlases.begin()) % kFishBands;
    if (fish.zOrder() != z) fish.setZOrder(z);
}

void CatchFishView::buildSeaFloor() {
    Random& random = engine().random();
    if (auto floor =
            makeRoomSprite(resPath::getUIImage(fmt::format("fish/bg_{:02d}.png", random.between(1, kSeaFloors))))) {
        floor->setAnchor({0.5F, 0.5F});
        floor->setPosition(static_cast<float>(BOARD_WIDTH / 2), static_cast<float>(BOARD_HEIGHT / 2));
        _seaLayer->add(std::move(floor));
    }
    _tideWave = engine().textures().find(resPath::getUIImage(TIDE_WAVE));
    engine().audio().playMusic(resPath::getMusic(fmt::format("bg_{:02d}", random.between(1, kMusicTracks))));
    _musicPlaying = true;
    const int starfish = random.between(0, kMaxStarfish);
    for (int i = 0; i < starfish; ++i) {
        const bool spotted = random.between(0, 1) == 0;
        const int count = spotted ? kSpottedFrames : kStripedFrames;
        const float x = static_cast<float>(random.between(0, static_cast<int>(BOARD_WIDTH)));
        const float y = static_cast<float>(random.between(0, static_cast<int>(BOARD_HEIGHT)));
        // A whole number from 90 to 150 over 100: a scale from 0.9 to 1.5.
        const float scale = static_cast<float>(random.between(90, 150)) / 100;
        const double delay = random.between(kStarfishMinDelay, kStarfishMaxDelay);
        std::vector<std::shared_ptr<SpriteFrame>> frames;
        for (int number = 1; number <= count; ++number)
            if (auto frame = engine().frames().find(fmt::format("{}{:04d}.png", spotted ? "hhx" : "zhx", number)))
                frames.push_back(std::move(frame));
        // The starfish come with the sea floors' pictures.
        if (static_cast<int>(frames.size()) != count) continue;
        auto view = std::make_unique<Sprite>(frames.front());
        view->setPosition(x, y);
        view->setScale(scale);
        _starfish.push_back({.view = &_seaLayer->add(std::move(view)), .frames = std::move(frames), .delay = delay});
    }
    // Together with the half turn of the whole view this leaves the sea floor upright, while the
    // fish and bullets above it stay turned.
    if (model().isRotate()) _seaLayer->setRotation(-180);
    if (auto ripple = makeRoomAnimation(kRippleRow)) {
        ripple->setAnchor({0.5F, 0.5F});
        ripple->setPosition(static_cast<float>(BOARD_WIDTH / 2), static_cast<float>(BOARD_HEIGHT / 2));
        ripple->setOpacity(kRippleOpacity);
        const Size size = ripple->size();
        // Each axis is scaled by itself to fill the board, whatever the picture's proportions; an
        // animation that has no size yet keeps its scale, as there is nothing to divide by.
        if (size.width > 0 && size.height > 0)
            ripple->setScale(static_cast<float>(BOARD_WIDTH) / size.width,
                             static_cast<float>(BOARD_HEIGHT) / size.height);
        _fishLayer->add(std::move(ripple), kRippleZ).play();
    }
}

// All phases lead to _onTouch with the screen position. The moves matter although they fire
// nothing themselves: they keep _touchPoint fresh, which _checkFire reads for as long as the
// finger is down.
void CatchFishView::enableTouch() {
    TouchHandlers handlers;
    handlers.began = [this](const TouchEvent& touch) {
        _onTouch(TouchPhase::began, touch.position);
        return true;
    };
    handlers.moved = [this](const TouchEvent& touch) { _onTouch(TouchPhase::moved, touch.position); };
    handlers.ended = [this](const TouchEvent& touch) { _onTouch(TouchPhase::ended, touch.position); };
    handlers.cancelled = [this](const TouchEvent& touch) { _onTouch(TouchPhase::cancelled, touch.position); };
    engine().touches().listen(*_seaLayer, std::move(handlers), Claim::share);
}

// --- The frame loop

void CatchFishView::update(double dt) {
    for (Starfish& star : _starfish) {
        star.delay -= dt;
        if (star.delay > 0 || !star.view) continue;
        star.view->runAction(animate(star.frames, kStarfishFrameTime));
        star.delay = engine().random().between(kStarfishMinDelay, kStarfishMaxDelay);
    }
    animationMgr().update(dt);
    // The frame's time on the monotonic clock: a device clock set back never turns the room backwards.
    const double now = engine().clock().now();
    // A negative _lastFrameTime means that no frame has been measured yet, so the first one uses
    // `dt`. Fish, bullets and the heads-up layer run on the measured time; starfish and the
    // animation manager run on `dt`.
    const double measured = _lastFrameTime < 0 ? dt : std::max(0.0, now - _lastFrameTime);
    _lastFrameTime = now;

    const Ref<CatchFishView> self(this);
    // _removeFish empties an entry but does not erase it, so this walk stays valid while fish
    // leave. The loop after it erases the empty entries, including those whose fish went some
    // other way.
    for (auto it = _fishes.begin(); it != _fishes.end();) {
        FishObject* fish = it->second.get();
        ++it;
        if (!fish) continue;
        fish->update(measured);
        if (fish->isMovedOut()) {
            _removeFish(*fish);
            fish->removeFromParent();
        } else {
            placeByAtlas(*fish);
        }
    }
    for (auto it = _fishes.begin(); it != _fishes.end();) it = it->second ? std::next(it) : _fishes.erase(it);
    // An aimed fish is let go as soon as it leaves the board, even though it may still be swimming
    // on its path and come back.
    if (FishObject* aimed = _aimFish.get(); aimed && !inside(aimed->getX(), aimed->getY()))
        _stopAim(model().getSelfPlayer()->roleId);
    for (auto& [roleId, shots] : _bullets)
        for (auto& [number, bullet] : shots)
            if (bullet) bullet->update(measured);
    // Both sides have moved by now, so hits are tested on this frame's positions. Firing comes
    // after, so a new bullet is first moved and tested in the next frame.
    _checkCollision();
    _checkFire();
    if (!self) return;
    model().update();
    if (!self) return;
    if (CatchFishHud* hud = getUI()) hud->update(measured);
}

// --- Births

void CatchFishView::_addFishes(std::vector<FishInfo> fishes) {
    if (fishes.empty()) return;
    // The job is tied to the view's lifetime because its handler uses `this`. A birth may run
    // later than its push, which is why bear works out the fish's age when it runs.
    jobSch().addJob<FishInfo>(lifetime(), std::move(fishes), [this](FishInfo& info) { bear(info); });
    jobSch().run();
}

void CatchFishView::bear(const FishInfo& info) {
    constexpr double hundredths = 100;
    const double now = model().getNowTime();
    // Birth times are in hundredths of a second and the room's clock in seconds. With the clock at
    // 50 and a birth time of 4700 the fish is 3 seconds old; if its path takes 3 seconds or less,
    // it has already swum off and is not made.
    const double age = now - static_cast<double>(info.bornTime) / hundredths;
    if (model().getPathTimeLen(info.pathId) <= age) return;
    // The fish was removed before its birth was handled. The record is used up here, so a later
    // birth under the same id goes ahead.
    if (_removedBeforeBirth.erase(info.objectId) > 0) return;
    if (auto it = _fishes.find(info.objectId); it != _fishes.end() && it->second) {
        logInfo("fish[{}] is born again while it is on the board: the birth is skipped", info.objectId);
        return;
    }
    // In a frozen room the time since the freeze began is taken off the age, which puts the fish
    // where it stood at that moment. With the clock at 50, a freeze time of 4900 and an age of 3,
    // the lag is 1 and the fish is moved on by 2 seconds.
    const double freezeLag = model().isFrozen() ? now - static_cast<double>(model().getFreezeTime()) / hundredths : 0;
    std::vector<int> children(info.children.begin(), info.children.end());
    auto made = createFishObject({.view = this,
                                  .model = &model(),
                                  .objectId = info.objectId,
                                  .type = info.type,
                                  .pathId = info.pathId,
                                  .bornX = info.bornX,
                                  .bornY = info.bornY,
                                  .rotation = info.rotation,
                                  .aliveTime = 0,
                                  .children = std::move(children)});
    if (!made) return;
    FishObject& fish = _fishLayer->add(std::move(made), made->getZOrder() * kFishBands);
    _fishes[info.objectId] = &fish;
    fish.update(age - freezeLag);
    placeByAtlas(fish);
    if (model().isFrozen())
        fish.pause();
    else
        fish.resume();
    // A player may have aimed at this fish before it was on the board, when showAimBox found no
    // target and drew nothing. The box is made up for now.
    if (const RoomInfo* room = model().getRoomInfo())
        for (const auto& [roleId, player] : room->players)
            if (player.aimObjectId == info.objectId) showAimBox({.roleId = roleId, .objectId = info.objectId});
}

// Cuts every tie to a fish that is leaving: aim boxes, the own aim, locked bullets and its map
// entry. The node itself stays, and the caller removes it.
void CatchFishView::_removeFish(FishObject& fish) {
    // The roles are gathered first because _stopAim erases from _aimBoxes, which would break a
    // loop over that map.
    std::vector<int32_t> aiming;
    for (const auto& [roleId, box] : _aimBoxes)
        if (box.fish.get() == &fish) aiming.push_back(roleId);
    for (int32_t roleId : aiming) _stopAim(roleId);
    if (_aimFish.get() == &fish) _stopAim(model().getSelfPlayer()->roleId);
    // A bullet that loses its target flies on unlocked and can then strike any fish in its way.
    for (auto& [roleId, shots] : _bullets)
        for (auto& [number, bullet] : shots)
            if (bullet && bullet->getFireFish() == &fish) bullet->setFireFish(nullptr);
    // The entry is emptied only if it still points at this fish, since another may have been born
    // under the same id.
    if (auto it = _fishes.find(fish.getObjectId()); it != _fishes.end() && it->second.get() == &fish)
        it->second.reset();
}

FishObject* CatchFishView::fish(int32_t objectId) const {
    auto it = _fishes.find(objectId);
    return it == _fishes.end() ? nullptr : it->second.get();
}

// The list is a copy, so a caller can remove bullets from their parent while walking it, as
// onSessionClosed does.
std::vector<BulletObject*> CatchFishView::bullets() const {
    std::vector<BulletObject*> all;
    for (const auto& [roleId, shots] : _bullets)
        for (const auto& [number, bullet] : shots)
            if (bullet) all.push_back(bullet.get());
    return all;
}

FishObject* CatchFishView::aimedFish() const {
    return _aimFish.get();
}

std::vector<FishObject*> CatchFishView::getSameFishes(int type) const {
    std::vector<FishObject*> found;
    for (const auto& [id, ref] : _fishes)
        if (FishObject* f = ref.get(); f && f->isBorned() && f->getType() == type) found.push_back(f);
    return found;
}

// The distance is taken between positions and the radius itself counts as within, so `center` is
// in the result too if it is born and still in the map.
std::vector<FishObject*> CatchFishView::getRangeFishes(const FishObject& center, double radius) const {
    std::vector<FishObject*> found;
    for (const auto& [id, ref] : _fishes)
        if (FishObject* f = ref.get();
            f && f->isBorned() && std::hypot(f->getX() - center.getX(), f->getY() - center.getY()) <= radius)
            found.push_back(f);
    return found;
}

std::vector<FishObject*> CatchFishView::getViewPortFishes() const {
    std::vector<FishObject*> found;
    for (const auto& [id, ref] : _fishes)
        if (FishObject* f = ref.get(); f && f->isBorned() && f->getX() >= 0 && f->getX() <= BOARD_WIDTH &&
                                       f->getY() >= 0 && f->getY() <= BOARD_HEIGHT)
            found.push_back(f);
    return found;
}

// --- Touches, aim and fire

void CatchFishView::_onTouch(TouchPhase phase, Vec2 point) {
    _touchPoint = point;
    switch (phase) {
        // Nothing is fired on the press itself: while the finger stays down _checkFire shoots at
        // _touchPoint, and the release below handles a tap.
        case TouchPhase::began: _touchDown = true; return;
        case TouchPhase::moved: return;
        case TouchPhase::cancelled:
            // The finger is gone without a release: it fires nothing.
            _touchDown = false;
            return;
        case TouchPhase::ended: break;
    }
    _touchDown = false;
    const Ref<CatchFishView> self(this);
    model().dispatchEvent(CatchFishModel::EVENT_TOUCH_FISH_VIEW);
    if (!self) return;
    if (!canFire()) {
        _canNotTouchFire();
        return;
    }
    const double now = engine().clock().now();
    if (model().isToAim()) {
        FishObject* touched = touchedFish(point);
        // Touching the fish already aimed at changes nothing and fires nothing; _checkFire goes on
        // shooting at it.
        if (touched && touched == _aimFish.get()) return;
        if (touched) {
            if (_aimFish) _stopAim(model().getSelfPlayer()->roleId);
            _aim(*touched);
            return;
        }
        // In aim mode a touch that meets no fish gives up the aim and sends one shot to that
        // point, if the cannon's fire interval has passed.
        model().onStopAim(model().getSelfPlayer()->roleId);
        if (!self) return;
        if (now - _lastFireTime >= model().getFireInterval()) _fire(point.x, point.y);
        return;
    }
    // A tap outside aim mode waits only for MIN_FIRE_INTERVAL, not for the interval that held and
    // automatic fire keep. During automatic fire taps do not shoot.
    if (!model().isAutoFire() && now - _lastFireTime >= CatchFishConst::MIN_FIRE_INTERVAL) _fire(point.x, point.y);
}

// toLocal undoes a turned board, and y is then flipped to the fish's own count from the top. The
// fish drawn uppermost wins, and at equal depth the higher id. Bullets choose the other way round:
// of two overlapping fish of one depth with ids 7 and 9, a touch takes 9 and an unlocked bullet
// strikes 7.
FishObject* CatchFishView::touchedFish(Vec2 screen) const {
    const Vec2 local = _fishLayer->toLocal(screen);
    const double x = local.x;
    const double y = BOARD_HEIGHT - local.y;
    std::vector<FishObject*> candidates;
    for (const auto& [id, ref] : _fishes)
        if (FishObject* f = ref.get(); f && f->isBorned() && f->canAim()) candidates.push_back(f);
    std::sort(candidates.begin(), candidates.end(), [](const FishObject* a, const FishObject* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() > b->getZOrder();
        return a->getObjectId() > b->getObjectId();
    });
    for (FishObject* f : candidates)
        if (f->checkCollison(x, y)) return f;
    return nullptr;
}

// Marks the fish and passes the choice to the controller and the model. The box beside the seat is
// not made here: showAimBox makes it on the aim event, for the own role as for the others.
void CatchFishView::_aim(FishObject& fish) {
    _aimFish = &fish;
    fish.playAimEffect();
    ctrl().aim({.roleId = model().getSelfPlayer()->roleId, .objectId = fish.getObjectId()});
    model().onAim({.roleId = model().getSelfPlayer()->roleId, .objectId = fish.getObjectId()});
}

void CatchFishView::_stopAim(int32_t roleId) {
    // The controller is told only while an own aim is held, so calling this again is harmless:
    // _checkAutoFire does so every frame while the role cannot fire, and nothing more is sent.
    if (model().isMe(roleId) && _aimFish) {
        ctrl().stopAim();
        if (FishObject* aimed = _aimFish.get()) aimed->stopAimEffect();
        _aimFish.reset();
    }
    if (auto it = _aimBoxes.find(roleId); it != _aimBoxes.end()) {
        // The ticker is cancelled before the record with its handle is erased. The box may already
        // be gone, hence the test.
        engine().scheduler().cancel(it->second.ticker);
        if (Sprite* box = it->second.box.get()) box->removeFromParent();
        _aimBoxes.erase(it);
    }
}

void CatchFishView::showAimBox(const AimInfo& aim) {
    FishObject* target = fish(aim.objectId);
    const PlayerInfo* player = model().getPlayerInfo(aim.roleId);
    if (!target || !player) return;
    const std::string icon = resPath::getIcon(target->getIcon() + ".png");
    // A role has one box at most. A new target swaps the picture and the fish, and the box keeps
    // circling from where it is.
    if (auto it = _aimBoxes.find(aim.roleId); it != _aimBoxes.end() && it->second.box) {
        if (auto* image = it->second.box->child<Sprite>("icon")) image->setFrame(icon);
        it->second.fish = target;
        return;
    }
    auto box = makeRoomSprite("catch_fish_ui/aim_fish_box.png");
    if (!box) return;
    const Size size = box->size();
    if (auto image = makeRoomSprite(icon)) {
        image->setName("icon");
        image->setAnchor({0.5F, 0.5F});
        image->setPosition(size.width / 2, size.height / 2);
        box->add(std::move(image));
    }
    if (auto lock = makeRoomSprite("catch_fish_ui/lock.png")) {
        lock->setAnchor({0.5F, 0.5F});
        lock->setPosition(size.width - kLockInset, kLockHeight);
        box->add(std::move(lock), 1);
    }
    box->setAnchor({0.5F, 0.5F});
    if (model().isRotate()) box->setRotation(180);
    // Seats count from 1 and GUN_POS from 0, with y from the top, so y is flipped below for the
    // node.
    const Vec2 seat = CatchFishModel::GUN_POS[player->pos - 1];
    const float shift = size.height + kAimBoxGap;
    Vec2 base{seat.x - size.width - kAimBoxGap, static_cast<float>(BOARD_HEIGHT) - seat.y};
    // Moves the box up for seats 3 and 4 and down for 1 and 2, by its height and the gap: a box 80
    // high moves by 100.
    base.y += player->pos >= 3 ? shift : -shift;
    Sprite& shown = _dropLayer->add(std::move(box), kAimBoxZ);
    // This is the circle's point at angle 0, so the first tick goes on without a jump.
    shown.setPosition(static_cast<float>(base.x + kAimRadius), base.y);
    AimBox& record = _aimBoxes[aim.roleId];
    record = {.box = &shown, .fish = target, .ticker = 0, .angle = 0, .base = base};
    const int32_t roleId = aim.roleId;
    // The callback keeps the role's id and looks the record up each time, because the record can
    // be erased between ticks.
    record.ticker = engine().scheduler().schedule(
        shown.lifetime(),
        [this, roleId](double elapsed) {
            auto it = _aimBoxes.find(roleId);
            if (it == _aimBoxes.end() || !it->second.box) return;
            AimBox& b = it->second;
            // Half a turn a second, so a full circle takes two. The sine is subtracted from a y
            // that grows upwards, which makes the box circle clockwise.
            b.angle += kPi * elapsed;
            b.box->setPosition(static_cast<float>(b.base.x + kAimRadius * std::cos(b.angle)),
                               static_cast<float>(b.base.y - kAimRadius * std::sin(b.angle)));
        },
        0);
}

void CatchFishView::_checkFire() {
    if (_stopped) return;
    if (!_checkAutoFire()) return;
    if (model().isSwitching()) return;
    if (engine().clock().now() - _lastFireTime < model().getFireInterval()) return;
    std::optional<Vec2> target;
    // An aimed fish comes before automatic fire, and that before a held finger. Aim mode with no
    // fish chosen falls through to the other two.
    if (FishObject* aimed = _aimFish.get(); model().isToAim() && aimed) {
        target = _getFirePos(*aimed);
    } else if (model().isAutoFire()) {
        if (FishObject* chosen = autoFireTarget()) target = _getFirePos(*chosen);
    } else if (_touchDown) {
        target = _touchPoint;
    }
    if (target) _fire(target->x, target->y);
}

// This runs every frame, so the shortage prompt is held back by _shortagePrompted, which onFire
// clears at the next own shot. Without it the tip would be shown again each frame of automatic
// fire. The own aim ends as well.
bool CatchFishView::_checkAutoFire() {
    if (canFire()) return true;
    if (model().isAutoFire() && !_shortagePrompted) {
        _shortagePrompted = true;
        _canNotTouchFire();
    }
    if (const PlayerInfo* self = model().getSelfPlayer()) _stopAim(self->roleId);
    return false;
}

bool CatchFishView::canFire() const {
    return model().canFire();
}

// The tip is shown each time. The recharge window follows only if its function flag is not set,
// the first charge is still to be made, the window is not open and the view table has it.
void CatchFishView::_canNotTouchFire() {
    viewMgr().showTip({.text = _T("SHOP_GOLDNOTENOUGH_NOTICE")});
    const bool switchedOff = ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::FIRST);
    if (!switchedOff && !ctrls().get<ActivityCtrl>().getModel().isFirstCharge() &&
        !viewMgr().isOpen(FIRST_RECHARGE_VIEW) && _V().contains(FIRST_RECHARGE_VIEW.name))
        viewMgr().show(FIRST_RECHARGE_VIEW);
}

FishObject* CatchFishView::autoFireTarget() const {
    FishObject* best = nullptr;
    for (const auto& [id, ref] : _fishes) {
        FishObject* f = ref.get();
        if (!f || !f->isBorned() || f->isDead() || !inside(f->getX(), f->getY())) continue;
        // The map walks the ids upwards, so a tie keeps the lower one.
        if (!best || f->getAutoFirePrority() > best->getAutoFirePrority()) best = f;
    }
    return best;
}

// Aims ahead of the fish by the bullet's flight time to its present position plus one frame at 60
// a second: a flight of 0.5 seconds looks about 0.517 ahead. If the fish has no position at that
// time, the present one is used.
Vec2 CatchFishView::_getFirePos(FishObject& target) const {
    const Vec2 screen = _fishLayer->toWorld(target.position());
    const double distance = model().getFireDistance(screen.x, BOARD_HEIGHT - screen.y);
    const double ahead = distance / CatchFishConst::BULLET_SPEED + kFrameAtSixty;
    if (const auto future = target.getFuturePos(ahead)) return _fishLayer->toWorld(*future);
    return screen;
}

// Takes a screen point with y from the bottom. An angle that is not finite or lies outside 0 to 2π
// is dropped before anything is sent, and as _lastFireTime is set only at the end, such a try does
// not start the fire interval.
void CatchFishView::_fire(double x, double y) {
    const double angle = model().getFireAngle(x, BOARD_HEIGHT - y);
    if (!std::isfinite(angle) || angle < 0 || angle > 2 * kPi) return;
    const PlayerInfo* self = model().getSelfPlayer();
    if (!self) return;
    FireInfo fire{.roleId = self->roleId, .fireAngle = angle, .fireTime = model().getNowTime()};
    const Ref<CatchFishView> alive(this);
    ctrl().fire(fire);
    if (!alive) return;
    model().onFire(fire);
    if (!alive) return;
    _lastFireTime = engine().clock().now();
}

// Shows the shot of any role in the room, the own one included. The bullet takes its type and
// level from the shooter's entry at this moment, not from the event.
void CatchFishView::onFire(const FireInfo& fire) {
    const PlayerInfo* shooter = model().getPlayerInfo(fire.roleId);
    if (!shooter) return;
    if (!std::isfinite(fire.fireAngle)) {
        logWarning("the shot of role[{}] has no finite angle: it is not shown", fire.roleId);
        return;
    }
    const Vec2 start = model().getFireStartPosition(fire.roleId, fire.fireAngle);
    const int number = model().getNextBulletId(fire.roleId);
    auto made = std::make_unique<BulletObject>(BulletObjectParams{.roleId = fire.roleId,
                                                                  .bulletId = number,
                                                                  .type = shooter->gunType,
                                                                  .level = shooter->gunLevel,
                                                                  .fireAngle = fire.fireAngle,
                                                                  .curX = start.x,
                                                                  .curY = start.y});
    auto& shots = _bullets[fire.roleId];
    // A bullet number can come round again while its older bullet is still flying. That one is
    // removed first: once its entry is overwritten, nothing would move it or test it any more.
    if (auto it = shots.find(number); it != shots.end() && it->second) it->second->removeFromParent();
    BulletObject& bullet = _bulletLayer->add(std::move(made));
    shots[number] = &bullet;
    // A shooter who is aiming locks the bullet to that fish. If the fish is not on the board, the
    // bullet flies unlocked.
    if (shooter->aimObjectId) bullet.setFireFish(fish(*shooter->aimObjectId));
    playSound("fire");
    if (model().isMe(fire.roleId)) _shortagePrompted = false;
}

// --- Collision

std::vector<FishObject*> CatchFishView::bornFishesByZ() const {
    std::vector<FishObject*> born;
    for (const auto& [id, ref] : _fishes)
        if (FishObject* f = ref.get(); f && f->isBorned()) born.push_back(f);
    // The sort is stable over a walk by rising id, so fish of equal depth stay in id order and the
    // lower id is tested first.
    std::stable_sort(born.begin(), born.end(),
                     [](const FishObject* a, const FishObject* b) { return a->getZOrder() < b->getZOrder(); });
    return born;
}

void CatchFishView::_checkCollision() {
    if (_stopped) return;
    const std::vector<FishObject*> candidates = bornFishesByZ();
    // Hits are gathered first because _doHit erases from the maps this loop walks.
    std::vector<Hit> hits;
    for (auto& [roleId, shots] : _bullets) {
        for (auto& [number, ref] : shots) {
            BulletObject* bullet = ref.get();
            if (!bullet) continue;
            FishObject* struck = nullptr;
            // A locked bullet passes through every other fish. An unlocked one takes the first
            // match from the lowest depth up, so each bullet strikes one fish at most.
            if (FishObject* locked = bullet->getFireFish()) {
                if (locked->checkCollison(bullet->getX(), bullet->getY())) struck = locked;
            } else {
                for (FishObject* f : candidates)
                    if (f->checkCollison(bullet->getX(), bullet->getY())) {
                        struck = f;
                        break;
                    }
            }
            if (struck) hits.push_back({roleId, number, bullet, struck});
        }
    }
    if (!hits.empty()) _doHit(hits);
}

// Every role's hits are played, but only the own ones are reported, in one message for the frame.
void CatchFishView::_doHit(std::vector<Hit>& hits) {
    HitInfo own;
    for (Hit& hit : hits) {
        if (model().isMe(hit.roleId) && hit.fish)
            own.hits.push_back({.bulletId = hit.number, .fishId = hit.fish->getObjectId()});
        if (hit.bullet) hit.bullet->playHit();
        if (hit.fish) hit.fish->playBeHit();
        // Erasing the entry keeps the bullet from being moved or striking again while its node
        // plays the hit.
        if (auto it = _bullets.find(hit.roleId); it != _bullets.end()) it->second.erase(hit.number);
    }
    if (!own.hits.empty()) ctrl().hit(own);
}

void CatchFishView::onPlayerLeave(int32_t roleId) {
    if (auto it = _bullets.find(roleId); it != _bullets.end()) {
        for (auto& [number, bullet] : it->second)
            if (bullet) bullet->removeFromParent();
        _bullets.erase(it);
    }
    _stopAim(roleId);
}

void CatchFishView::onSessionClosed() {
    // Ends firing and hit tests for good in this view, as nothing here clears the flag; the fish
    // swim on.
    _stopped = true;
    for (BulletObject* bullet : bullets()) bullet->removeFromParent();
    _bullets.clear();
}

// --- Leaving

void CatchFishView::onExit() {
    // At the application's end the room has gone before its scene.
    if (!App::exists() || !_ctrl) {
        ViewBase::onExit();
        return;
    }
    // Stops the queued births first, so that no fish is made while the scene is being taken down.
    jobSch().stop();
    // The heads-up layer is a view of its own in the view manager and would stay open after the
    // scene.
    if (ViewBase* ui = _ui.get(); ui && !ui->closed()) viewMgr().close(*ui);
    // The tickers are cancelled directly and not through _stopAim, so leaving sends no stop of the
    // aim.
    for (auto& [roleId, box] : _aimBoxes) engine().scheduler().cancel(box.ticker);
    _aimBoxes.clear();
    _coins.clear();
    _labels.clear();
    _starfish.clear();
    if (_musicPlaying) engine().audio().stopMusic();
    _musicPlaying = false;
    ViewBase::onExit();
}

}  // namespace ondavel
