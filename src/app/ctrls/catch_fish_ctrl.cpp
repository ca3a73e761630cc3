/*
 * Carries the traffic of one fishing room between the session, the CatchFishModel and the game
 * flow. Pushes are checked and converted by catchFishWire, then handed to the model; requests go
 * the other way, from model structs to protobuf bodies. The constructor registers the listeners
 * and puts their pushes on hold, so unfreezeEvents has to be called before the model hears from
 * the room. Answers that bring a room don't go to this model but through changeRoom to GameCtrl.
 */
#include "app/ctrls/catch_fish_ctrl.h"

#include "app/ctrls/catch_fish_wire.h"
#include "app/ctrls/game_ctrl.h"
#include "app/errors/catch_fish_error.h"
#include "app/messages/m_catch_fish.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/catch_fish/fire_controls.h"
#include "app/views/view_base.h"
#include "engine/core/log.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {
namespace {

// The room's pushes in the order their held ones are replayed.
template <class Fn>
void forEachRoomPush(Fn&& fn) {
    // Entries and births stand before the shots, hits, aims and drops that refer to players and
    // fishes by id. A push newly added to listenToRoom belongs here too, or it would be delivered
    // while the others are still held.
    fn(M_CatchFish::onPlayerEnter);
    fn(M_CatchFish::onPlayerLeave);
    fn(M_CatchFish::onFishBorn);
    fn(M_CatchFish::onFire);
    fn(M_CatchFish::onHit);
    fn(M_CatchFish::onAim);
    fn(M_CatchFish::onStopAim);
    fn(M_CatchFish::onUpdateGun);
    fn(M_CatchFish::onDrop);
    fn(M_CatchFish::onTotalPlayerUpdate);
    fn(M_CatchFish::onFishStrikes);
    fn(M_CatchFish::onPlayerGoldUpdate);
    fn(M_CatchFish::onDropThreasure);
    fn(M_CatchFish::onFreeze);
    fn(M_CatchFish::onUnfreeze);
    fn(M_CatchFish::onJieNeng);
}

// The body of a push that must carry one; a push without it changes nothing.
template <class T>
const T* bodyOf(const ServerEvent<T>& event) {
    // The pointer leads into the event, so a listener must use it within its own call and not keep
    // it.
    if (event.data) return &*event.data;
    logWarning("{} came without its body: ignored", event.name);
    return nullptr;
}

void showErrorTip(ErrorCode code) {
    viewMgr().showErrorMsg(code);
}

// A room reply is a room change of the game flow, which drops the controller that asked: nothing of it is touched
// afterwards.
void changeRoom(const RequestResult<catch_fish::RoomInfo>& result, bool isVipRoom,
                const std::function<void()>& callback) {
    // A refusal ends here: the game flow is not touched and the callback doesn't run.
    if (!result.ok()) return showErrorTip(result.errorCode);
    // A granted answer without a body is passed on as a null pointer. Otherwise the pointer leads
    // into the result and is good only for the duration of this handler.
    ctrls().get<GameCtrl>().enterRoom(result.data ? &*result.data : nullptr, isVipRoom);
    // Runs after the room change, so the callback meets the new room. The test is needed because
    // calling an empty std::function throws.
    if (callback) callback();
}

}  // namespace

CatchFishCtrl::CatchFishCtrl() {
    listenToRoom();
    // The hold is set on the session, message by message, and covers the same sixteen pushes that
    // were just registered.
    forEachRoomPush([](auto push) { session().freezeEvent(push); });
}

void CatchFishCtrl::listenToRoom() {
    using namespace catchFishWire;
    // The listeners keep this reference, so the model has to live as long as they are registered.
    CatchFishModel& model = getModel();
    addEvent(M_CatchFish::onPlayerEnter, [&model](const ServerEvent<catch_fish::PlayerInfo>& event) {
        // Two gates stand before the model: bodyOf stops a push without a body, then the converter
        // stops a record without its required fields. Both have already logged the reason, so
        // nothing is logged here.
        if (const auto* body = bodyOf(event))
            if (auto player = playerOf(*body)) model.onPlayerEnter(*std::move(player));
    });
    addEvent(M_CatchFish::onPlayerLeave, [&model](const ServerEvent<int32_t>& event) {
        if (const auto* roleId = bodyOf(event)) model.onPlayerLeave(*roleId);
    });
    addEvent(M_CatchFish::onFishBorn, [&model](const ServerEvent<catch_fish::FishBornInfo>& event) {
        // Incomplete fishes are dropped one by one, so the model may get a shorter or even an
        // empty list.
        if (const auto* body = bodyOf(event)) model.onFishBorn(fishesOf(*body));
    });
    addEvent(M_CatchFish::onFire, [&model](const ServerEvent<catch_fish::FireInfo>& event) {
        if (const auto* body = bodyOf(event))
            if (auto fire = fireOf(*body)) model.onFire(*fire);
    });
    addEvent(M_CatchFish::onHit, [&model](const ServerEvent<catch_fish::HitResultInfo>& event) {
        if (const auto* body = bodyOf(event))
            if (auto hit = hitResultOf(*body)) model.onHit(*hit);
    });
    addEvent(M_CatchFish::onAim, [&model](const ServerEvent<catch_fish::AimInfo>& event) {
        if (const auto* body = bodyOf(event))
            if (auto aim = aimOf(*body)) model.onAim(*aim);
    });
    addEvent(M_CatchFish::onStopAim, [&model](const ServerEvent<int32_t>& event) {
        if (const auto* roleId = bodyOf(event)) model.onStopAim(*roleId);
    });
    addEvent(M_CatchFish::onUpdateGun, [&model](const ServerEvent<catch_fish::UpdateGunInfo>& event) {
        if (const auto* body = bodyOf(event))
            if (auto gun = gunOf(*body)) model.onUpdateGun(*gun);
    });
    addEvent(M_CatchFish::onDrop, [&model](const ServerEvent<catch_fish::DropInfo>& event) {
        if (const auto* body = bodyOf(event))
            if (auto drop = dropOf(*body)) model.onDrop(*drop);
    });
    addEvent(M_CatchFish::onTotalPlayerUpdate, [&model](const ServerEvent<int32_t>& event) {
        if (const auto* count = bodyOf(event)) model.onTotalPlayerUpdate(*count);
    });
    // This push carries no body by design, so it goes to the model without bodyOf, as onUnfreeze
    // and onJieNeng do.
    addEvent(M_CatchFish::onFishStrikes, [&model](const ServerEvent<NoBody>&) { model.onFishStrikes(); });
    addEvent(M_CatchFish::onPlayerGoldUpdate, [&model](const ServerEvent<catch_fish::GoldUpdateInfo>& event) {
        const auto* body = bodyOf(event);
        if (!body) return;
        // Presence is tested because a balance of 0 is valid. Without the test a push lacking its
        // gold would set the player's balance to the default.
        if (!body->has_role_id() || !body->has_gold())
            return logWarning("{} came without its role or balance: ignored", event.name);
        model.onPlayerGoldUpdate(body->role_id(), body->gold());
    });
    addEvent(M_CatchFish::onDropThreasure, [&model](const ServerEvent<catch_fish::TreasureDropInfo>& event) {
        if (const auto* body = bodyOf(event))
            if (auto drop = treasureDropOf(*body)) model.onDropThreasure(*drop);
    });
    addEvent(M_CatchFish::onFreeze, [&model](const ServerEvent<catch_fish::FreezeInfo>& event) {
        const auto* body = bodyOf(event);
        if (!body) return;
        // Here the value itself is tested, so a start of 0 or below is refused just like an unset
        // one.
        if (body->freeze_time() <= 0) return logWarning("{} came without its start: ignored", event.name);
        model.onFreeze({.freezeTime = body->freeze_time()});
    });
    addEvent(M_CatchFish::onUnfreeze, [&model](const ServerEvent<NoBody>&) { model.onUnfreeze(); });
    addEvent(M_CatchFish::onJieNeng, [&model](const ServerEvent<NoBody>&) { model.onJieNeng(); });
}

void CatchFishCtrl::unfreezeEvents() {
    // A listener may change rooms: the next controller holds the pushes anew, and this one releases no more.
    const LifeToken alive = lifetime().token();
    // The loop can't be broken off from inside, so once the controller is gone the remaining
    // rounds do nothing.
    forEachRoomPush([&alive](auto push) {
        // The token is a local variable, so this test reads no member of a controller that a
        // listener may have destroyed in an earlier round.
        if (alive.alive()) session().unfreezeEvent(push);
    });
}

void CatchFishCtrl::enterRoom(std::function<void()> callback, std::function<void(ErrorCode)> failed) {
    // The handler captures no `this`, as the room change drops this controller. Of the two
    // callbacks at most one runs: `callback` after a granted change, `failed` after the tip of a
    // refusal.
    request(M_CatchFish::enterRoom,
            [callback = std::move(callback),
             failed = std::move(failed)](const RequestResult<catch_fish::RoomInfo>& result) {
                changeRoom(result, false, callback);
                if (!result.ok() && failed) failed(result.errorCode);
            },
            {.showView = true});
}

void CatchFishCtrl::fire(const FireInfo& fire) {
    catch_fish::FireInfo body;
    catchFishWire::write(fire, body);
    request(M_CatchFish::fire, body,
            [this](const RequestResult<NoBody>& result) {
                // A shot refused with fireCding ends silently: no tip, and the model is not told.
                if (result.ok() || result.errorCode == CatchFishError::fireCding) return;
                // A time-out doesn't show whether the server took the shot, so it is handled
                // before onFireFailure and never reaches it.
                if (result.errorCode == SystemError::timeout) {
                    ViewBase* hud = viewMgr().getViewByName(CATCH_FISH_UI);
                    // The layer may be missing, closed or of a class without FireControls. All
                    // three give null, and then there is nothing to stop.
                    auto* controls = hud && !hud->closed() ? dynamic_cast<FireControls*>(hud) : nullptr;
                    if (!controls) return;
                    controls->stopAutoFire();
                    controls->stopAim();
                    return;
                }
                // Only a real refusal gets here, so the model takes back a shot that the server
                // has certainly turned down.
                getModel().onFireFailure();
                showErrorTip(result.errorCode);
            },
            {.showView = false});
}

void CatchFishCtrl::hit(const HitInfo& hits) {
    catch_fish::HitInfo body;
    catchFishWire::write(hits, body);
    // The empty handler means that a refused or lost report shows no tip and changes nothing in
    // the model.
    request(M_CatchFish::hit, body, [](const RequestResult<NoBody>&) {}, {.showView = false});
}

void CatchFishCtrl::aim(const AimInfo& aim) {
    catch_fish::AimInfo body;
    // Only the fish is sent; the roleId of `aim` is not used.
    body.set_object_id(aim.objectId);
    request(M_CatchFish::aim, body,
            [](const RequestResult<NoBody>& result) {
                if (!result.ok()) showErrorTip(result.errorCode);
            },
            {.showView = false});
}

void CatchFishCtrl::stopAim() {
    request(M_CatchFish::stopAim,
            [](const RequestResult<NoBody>& result) {
                if (!result.ok()) showErrorTip(result.errorCode);
            },
            {.showView = false});
}

void CatchFishCtrl::updateGun(const UpdateGunInfo& info, std::function<void()> callback) {
    catch_fish::UpdateGunInfo body;
    catchFishWire::write(info, body);
    // Set before the request goes out, so the model is already switching whenever the answer
    // comes.
    getModel().setSwitching(true);
    request(M_CatchFish::updateGun, body,
            [this, callback = std::move(callback)](const RequestResult<NoBody>& result) {
                // Cleared before the result is looked at, so a refusal ends the switching too.
                // Behind the next line it would stay set after a failed request.
                getModel().setSwitching(false);
                if (!result.ok()) return showErrorTip(result.errorCode);
                if (callback) callback();
            },
            {.showView = false});
}

void CatchFishCtrl::getVipRoomList() {
    request(M_CatchFish::getVipRoomList, [this](const RequestResult<catch_fish::VipRoomList>& result) {
        if (!result.ok()) return showErrorTip(result.errorCode);
        // A granted answer without a body empties the list instead of keeping the old one.
        getModel().setVipRoomList(result.data ? catchFishWire::vipRoomsOf(*result.data) : std::vector<VipRoomInfo>());
    });
}

void CatchFishCtrl::createVipRoom(const CreateVipRoomInfo& info, std::function<void()> callback) {
    catch_fish::CreateVipRoom body;
    catchFishWire::write(info, body);
    request(M_CatchFish::createVipRoom, body,
            [callback = std::move(callback)](const RequestResult<catch_fish::RoomInfo>& result) {
                // The `true` marks the room as private for GameCtrl; enterRoom passes false.
                changeRoom(result, true, callback);
            });
}

void CatchFishCtrl::enterVipRoom(const EnterVipRoomInfo& info, std::function<void()> callback) {
    catch_fish::EnterVipRoom body;
    catchFishWire::write(info, body);
    request(M_CatchFish::enterVipRoom, body,
            [callback = std::move(callback)](const RequestResult<catch_fish::RoomInfo>& result) {
                changeRoom(result, true, callback);
            });
}

void CatchFishCtrl::freeze() {
    request(M_CatchFish::freeze,
            [this](const RequestResult<NoBody>& result) {
                if (!result.ok()) return showErrorTip(result.errorCode);
                // This reports only that the skill was granted. The start time of a freeze comes
                // separately, with the onFreeze push.
                getModel().useFrozenSuc();
            },
            {.showView = false});
}

void CatchFishCtrl::crit() {
    request(M_CatchFish::crit,
            [this](const RequestResult<NoBody>& result) {
                if (!result.ok()) return showErrorTip(result.errorCode);
                // Reached only on a granted request, so a refusal never counts as a use in the
                // model.
                getModel().useCritSuc();
            },
            {.showView = false});
}

}  // namespace ondavel
