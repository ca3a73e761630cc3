#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/ctrls/http_ctrl.h"
#include "app/ctrls/login/login_params.h"
#include "app/ctrls/login/login_requests.h"
#include "app/ctrls/login/server_login.h"
#include "app/models/login/login_const.h"
#include "app/models/login/login_model.h"
#include "app/models/login/sdk_login_params.h"

namespace ondavel {

struct HttpResponse;

// Takes the player from the login screen to the game flow: the web login (by account and password, by WeChat code
// or with a channel login), the registration of new accounts, the choice of a server (refusing one in maintenance),
// the game-server login with its role creation, and the hand-over to the game flow. It also fetches the side data
// that its model keeps. Passwords and tokens never reach the log, and a password is remembered only in the sealed
// preferences.
class LoginCtrl : public Ctrl<LoginModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "login";
    // LOGIN_MODE of the settings: which web login authLogin sends.
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_WECHAT = 1;
    static constexpr int MODE_ACCOUNT = 2;
    // The channel product whose users go through the account system.
    static constexpr int ZEMBO_PID = 22;
    static constexpr Size MAINTAIN_BOX_SIZE{300, 200};

    // `makeConnection` gives each game-server session its stream; none means TCP.
    explicit LoginCtrl(ServerLogin::MakeConnection makeConnection = {});
    ~LoginCtrl() override;

    // In the account mode: the account login (a reply that the account does not exist registers it once, then
    // goes on). In the WeChat mode: the WeChat-code login, with the code as `account`; `pwd` is only checked
    // for emptiness and never kept. An empty account or password shows a tip and sends nothing.
    void authLogin(std::string account, std::string pwd);
    void authRegister(std::string account, std::string pwd);
    // A completed channel login.
    void sdkLogin(const SdkLoginParams& params);
    // The web login with a channel login's credentials.
    void sdkLoginSuc(const SdkLoginParams& params);
    // A new session to that server, then the game-server login.
    void connectServer(const ConnectParams& params);
    void createRole(const CreateRoleParams& params) { _server.createRole(params); }
    void getServerTime() { _server.getServerTime(); }

    void getSwitchStatus() { _requests.getSwitchStatus(); }
    void getNoticeInfo() { _requests.getNoticeInfo(); }
    void getCustomerCenter() { _requests.getCustomerCenter(); }
    void getDownUrl() { _requests.getDownUrl(); }
    void saveDeviceToken(int32_t roleId) { _requests.saveDeviceToken(roleId); }
    void getLoginType() { _requests.getLoginType(); }
    void getZemboUserId(const SdkLoginParams& params);
    // One step of the login funnel, reported on channel builds only.
    void behaviorRecord(LoginConst::FunnelFlag flag) {
        _requests.behaviorRecord(flag, _account, getModel().getServerId());
    }

private:
    // Which web login a reply answers.
    enum class WebLogin { account, wechat, registration, channel };

    void postLogin(WebLogin kind, const FormFields& form);
    void onLoginReply(WebLogin kind, const HttpResponse& response);
    void onAuthorised(WebLogin kind, AuthInfo info);
    // The server choice of a web login's answer; `remember` keeps typed credentials once a server passes.
    void chooseServer(bool remember);
    void enterServer(const ServerInfo& server, bool remember);
    void showMaintenance(const ServerInfo& server);
    void rememberCredentials();
    void tip(std::string_view key);

    // Web logins sent and not yet answered: each shows the spinner until its answer, or until this controller goes.
    int _waiting = 0;
    std::optional<std::string> _account;
    std::string _password;
    // A reply that the account does not exist registers it once per login attempt.
    bool _registered = false;
    ServerLogin _server;
    LoginRequests _requests;
};

}  // namespace ondavel
