/*
 * Opens a game-server session and logs the account in on it. connect replaces any earlier session
 * and, once connected, login sends the stored credentials; the reply leads either to the
 * create-role popup or to GameCtrl::authSuccess. createRole takes the popup's answer over the same
 * session and ends in the same hand-over. The target and account set by connect are shared state
 * that the later steps read, and _connecting records whether this object has a spinner up.
 */
#include "app/ctrls/login/server_login.h"

#include "app/app.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/messages/m_auth.h"
#include "app/messages/message_catalogue.h"
#include "app/models/login/login_model.h"
#include "app/utils/device_info.h"
#include "app/views/component/request_overlay.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/server_list_view_name.h"
#include "engine/core/log.h"
#include "lib/session/connection.h"
#include "proto/auth.pb.h"

namespace ondavel {

ServerLogin::ServerLogin(const Lifetime& owner, LoginModel& model, MakeConnection makeConnection)
    : _owner(owner), _model(model), _makeConnection(std::move(makeConnection)) {}

ServerLogin::~ServerLogin() {
    // An attempt cut off here never reaches its callback, so its spinner is taken down now,
    // provided the application still exists to own one.
    if (_connecting && App::exists()) viewMgr().hideRequest();
}

void ServerLogin::connect(const ConnectParams& params, std::string account) {
    // Kept as copies because login() reads them only after the connection is up, long after the
    // caller's arguments may have gone.
    _target = params;
    _account = std::move(account);
    // Reset first, so that the old session's close reaches no listener: no disconnect box over the new login. Its
    // reset also hides the spinner, which is shown again after it.
    if (app().hasSession()) {
        Session& previous = session();
        previous.reset();
        previous.close();
    }
    // An attempt still under way ended with its session, and never reports.
    if (_connecting) viewMgr().hideRequest();
    viewMgr().showRequest();
    // True while one showRequest is still unmatched. The connect callback, a newer connect or the
    // destructor makes the matching hideRequest.
    _connecting = true;
    auto fresh = std::make_unique<Session>(_makeConnection ? _makeConnection() : nullptr);
    fresh->setRequestView(&viewMgr().getRequestView());
    fresh->registerAllProtos(PB_FOLDER, catalogue());
    // Taken before the move below empties fresh. The session is installed before connecting
    // because connected() reaches it through session().
    Session& current = *fresh;
    app().setSession(std::move(fresh));
    current.connect(params.addr, params.port, _owner, [this](ConnectResult result) {
        _connecting = false;
        viewMgr().hideRequest();
        if (result == ConnectResult::failed) return viewMgr().showTip({.text = _T("CONNECT_SERVER_FAILURE")});
        connected();
    });
}

void ServerLogin::connected() {
    viewMgr().close(SERVER_LIST_VIEW);
    // Set only after a successful connection, so a failed attempt leaves the model's previous
    // server id in place.
    _model.setServerId(_target.sid);
    // login() does not wait for the time: if this request fails, the player sees an error message
    // and the login carries on.
    getServerTime();
    login();
}

void ServerLogin::getServerTime() {
    session().request(_owner, M_Auth::getServerTime, [this](const RequestResult<auth::ServerTime>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        if (!result.data || !result.data->has_time()) return logWarning("the server time came without a time");
        _model.setServerTime(result.data->time());
    });
}

void ServerLogin::login() {
    Session& current = session();
    const int interval = static_cast<int>(global().AUTH_HEARTBEAT_INTERVAL);
    current.heartbeat(interval);
    current.setExpireInterval(interval);
    // Listening starts only once connected, so a failed attempt shows its tip and not the
    // disconnect box as well.
    current.addEventListener(_owner, SessionEvent::closed, [this] { disconnected(); });

    auth::LoginRequest body;
    body.set_uid(_account);
    if (_target.time) body.set_sign_time(*_target.time);
    body.set_token(_target.token);
    body.set_pid(global().PID);
    body.set_channel_id(global().CHANNEL_ID);
    current.request(_owner, M_Auth::login, body, [this](const RequestResult<auth::LoginResponse>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A reply without data counts as role id 0, which means the account has no role yet and
        // opens the popup. An id of 42 would go straight to authSuccess(42).
        const int32_t roleId = result.data ? result.data->role_id() : 0;
        if (roleId == 0) {
            viewMgr().show(CREATE_ROLE_VIEW);
            return;
        }
        _model.setNewRole(false);
        ctrls().get<GameCtrl>().authSuccess(roleId);
    });
}

void ServerLogin::createRole(const CreateRoleParams& params) {
    auth::CreateRoleInfo body;
    body.set_nickname(params.nickname);
    body.set_avatar(params.avatar);
    body.set_pid(global().PID);
    body.set_channel_id(global().CHANNEL_ID);
    if (global().USE_SDK) body.set_imei(deviceIdentifier());
    session().request(_owner, M_Auth::createRole, body, [this](const RequestResult<auth::LoginResponse>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // The popup closes only after both checks, so after an error or a missing id it stays open
        // and the player can try again.
        if (!result.data || result.data->role_id() == 0) return logWarning("the new role came without a role id");
        viewMgr().close(CREATE_ROLE_VIEW);
        // Set before the hand-over, so whatever authSuccess starts already sees whether the role
        // is new.
        _model.setNewRole(true);
        ctrls().get<GameCtrl>().authSuccess(result.data->role_id());
    });
}

void ServerLogin::disconnected() {
    // A running guide takes every touch: it would keep the player from the box that leads back to the login screen.
    if (viewMgr().getGuide()) {
        logInfo("the guide ends: the connection is lost");
        viewMgr().removeGuide();
        // The overlay is removed from outside here, so the running flag must be cleared by hand;
        // otherwise isDoing() would go on reporting a guide.
        ctrls().get<GuideCtrl>().setDoing(false);
    }
    viewMgr().alert({.size = DISCONNECT_BOX_SIZE,
                     .type = AlertViewType::INFO,
                     .title = global().GAME_NAME,
                     .content = _T("DISCONNECTED"),
                     .buttons = {{.title = _T("RELOGIN"), .handler = [] { ctrls().get<GameCtrl>().relogin(); }}},
                     .name = std::string(DISCONNECT_BOX_NAME)});
}

}  // namespace ondavel
