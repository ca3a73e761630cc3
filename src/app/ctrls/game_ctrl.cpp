/*
 * Takes a player from an accepted login into the fishing scene and back to the login screen.
 * authSuccess sends the first requests and hooks the session's replies; onReply waits there for
 * the role's information, enterGame preloads the resources, and onLoaded passes control to
 * CatchFishCtrl. enterRoom then swaps in a scene, which _catchFishView tracks until it is removed.
 * exitRoom and relogin lead back by resetting the controllers, the session and the windows, the
 * first at once, the second on the next frame.
 */
#include "app/ctrls/game_ctrl.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/arena_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/catch_fish_wire.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/ctrls/fund_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/ctrls/mail_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/messages/m_role.h"
#include "app/startup/first_screens.h"
#include "app/views/component/game_loading_view_name.h"
#include "app/views/marquee/marquee_view_name.h"
#include "app/views/view_base.h"
#include "engine/action/actions.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/panel.h"
#include "lib/session/message_def.h"
#include "proto/catch_fish.pb.h"

namespace ondavel {

GameCtrl::GameCtrl() : _gameRes(std::make_unique<GameRes>()) {}

GameCtrl::~GameCtrl() = default;

void GameCtrl::reset() {
    CtrlBase::reset();
    _catchFishView.reset();
}

void GameCtrl::authSuccess(int32_t roleId) {
    // The session's callback is not tied to a lifetime, so it carries this token and does nothing
    // once the controller's lifetime has ended.
    const LifeToken alive = lifetime().token();
    session().setRequestCallback([this, alive](const MessageDef& message, ErrorCode errorCode) {
        if (alive.alive()) onReply(message, errorCode);
    });
    // Before any controller below reads it.
    ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
    LoginCtrl& login = ctrls().get<LoginCtrl>();
    login.getModel().setShowDownload(false);
    login.getModel().setGuideState(false);
    login.getCustomerCenter();
    login.getDownUrl();
    ActivityCtrl& activity = ctrls().get<ActivityCtrl>();
    activity.getActivityTime();
    activity.getFirstChargeInfo();
    activity.getOnlineInfo();
    activity.getTaskList();
    activity.getRollInfo();
    activity.getSignInfo();
    activity.getSignDiskInfo();
    activity.getBowlInfo();
    activity.getCouponInfo();
    ctrls().get<FundCtrl>().getAddressInfo();
    ctrls().get<LuckyBagCtrl>().getInfo();
    ctrls().get<ArenaCtrl>().getDoingArena();
    ctrls().get<MailCtrl>().getAllMailsStatus();
    ctrls().get<SevenDayCtrl>().getInfo();
    ctrls().get<CrazyBoxCtrl>().getInfo();
    RoleCtrl& role = ctrls().get<RoleCtrl>();
    role.getSetting();
    role.getReturnStatus();
    role.getChangeBagStatus();
    role.getRoleInfo(roleId);
}

void GameCtrl::onReply(const MessageDef& message, ErrorCode) {
    if (message.id != M_Role::getRoleInfo.id) return;
    // One-shot: a later reply with the same id must not run enterGame a second time.
    session().setRequestCallback({});
    viewMgr().close(LOGIN_VIEW_NAME);
    if (!ctrls().get<LoginCtrl>().getModel().getFuncStatus().isOn(FuncStatus::MARQUEE))
        viewMgr().show(MARQUEE_VIEW).setZOrder(MARQUEE_Z_ORDER);
    enterGame();
}

void GameCtrl::enterGame() {
    _gameRes->parse();
    // parse() has to fill the loader before this starts it. Loading begins on the next frame, so
    // the loading view below is up before the first item.
    _gameRes->load([this] { onLoaded(); });
    ctrls().get<LoginCtrl>().behaviorRecord(LoginConst::Funnel::ENTER_LOADING);
    viewMgr().show(GAME_LOADING_VIEW, {.loader = &_gameRes->getLoader()});
}

void GameCtrl::onLoaded() {
    ctrls().get<LoginCtrl>().behaviorRecord(LoginConst::Funnel::LOADING_COMPLETE);
    viewMgr().close(GAME_LOADING_VIEW);
    ctrls().get<CatchFishCtrl>().enterRoom();
}

void GameCtrl::removeCatchFishView() {
    // With no scene the controller stays as well, so the first enterRoom after loading fills the
    // same CatchFishCtrl that onLoaded called.
    if (ViewBase* view = _catchFishView.get()) {
        view->removeFromParent();
        _catchFishView.reset();
        if (ctrls().has<CatchFishCtrl>()) {
            ctrls().get<CatchFishCtrl>().reset();
            ctrls().clear<CatchFishCtrl>();
        }
    }
}

void GameCtrl::enterRoom(const catch_fish::RoomInfo* roomInfo, bool isVipRoom, const ViewName<CatchSceneParams>& view) {
    removeCatchFishView();
    // Fetched only after the removal above, which may have cleared the previous controller; a
    // reference taken earlier would point to the dropped one.
    CatchFishCtrl& fishing = ctrls().get<CatchFishCtrl>();
    // A null roomInfo, or one that roomOf cannot convert, leaves the model untouched, and the
    // scene is still created.
    if (auto room = roomInfo ? catchFishWire::roomOf(*roomInfo) : std::nullopt) {
        // Copied first, because the next line moves the room away.
        const int32_t roomId = room->roomId;
        fishing.getModel().setRoomInfo(*std::move(room));
        // Room 7 entered as a VIP room stores 7; entered as an ordinary room it stores no id.
        fishing.getModel().setVipRoomId(isVipRoom ? std::optional<int32_t>(roomId) : std::nullopt);
    }
    // The room is in the model before the scene is built.
    if (!_V().contains(view.name)) {
        logInfo("the room has answered, but its scene {} is not in the view table yet", view.name);
        return;
    }
    ViewBase* root = viewMgr().getScene();
    require(root != nullptr, "GameCtrl: the view manager has no root view");
    auto& scene = root->add(_V().create(view, {.ctrl = &fishing}), SCENE_Z_ORDER);
    _catchFishView = &scene;
    addBlackMask();
    // What the login, the loading screen or the last room showed goes; the preload is held by GameRes.
    engine().frames().purgeUnusedLater();
}

void GameCtrl::addBlackMask() {
    ViewBase* root = viewMgr().getScene();
    if (!root) return;
    auto& mask = root->add(std::make_unique<Panel>(), MASK_Z_ORDER);
    mask.setName(std::string(MASK_NAME));
    mask.setAnchor({0, 0});
    mask.setPosition({0, 0});
    mask.setSize(engine().designSize());
    mask.setBackgroundColor(Color4{0, 0, 0, 255});
    // Takes the touches while it fades, so taps do not reach the screen that is changing beneath
    // it.
    mask.setTouchEnabled(true);
    mask.runAction(sequence(fadeOut(MASK_FADE_SECONDS), removeSelf()));
}

void GameCtrl::exitRoom() {
    removeCatchFishView();
    if (app().hasSession()) {
        // Reset before close, as in ServerLogin::connect: the closed event then finds no listener
        // and no disconnect box appears.
        session().reset();
        session().close();
    }
    ctrls().reset();
    viewMgr().init();
    showIfRegistered(LOGIN_VIEW_NAME, "the login screen cannot be shown");
    addBlackMask();
    engine().frames().purgeUnusedLater();
}

void GameCtrl::relogin() {
    // Not inside the call: the disconnect box that asks is still handling its touch.
    engine().scheduler().nextFrame(lifetime(), [] {
        // The lambda captures nothing, so this reset may reach GameCtrl itself without leaving the
        // steps below a stale pointer.
        ctrls().reset();
        if (app().hasSession()) session().reset();
        viewMgr().init();
        // Both conditions must hold for the update screen; a desktop build goes to the login
        // screen even with IS_UPDATE on.
        const bool update = isMobile(engine().platform()) && global().IS_UPDATE;
        if (update)
            showIfRegistered(UPDATE_VIEW_NAME, "the update screen cannot be shown");
        else
            showIfRegistered(LOGIN_VIEW_NAME, "the login screen cannot be shown");
    });
}

void GameCtrl::exitGame() {
    engine().scheduler().nextFrame(lifetime(), [] { engine().quit(); });
}

}  // namespace ondavel
