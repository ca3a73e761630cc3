#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ctrls/http_ctrl.h"
#include "app/ctrls/login/login_params.h"
#include "app/ctrls/login/login_requests.h"
#include "app/ctrls/login/server_login.h"
#include "app/models/login/login_const.h"
#include "app/models/login/login_model.h"
#include "app/models/login/sdk_login_params.h"
#include "engine/platform/native_host.h"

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
    // Binds the channel user of `params` to the account-system user `zemboUserId`.
    void lockUserZemboId(const std::string& zemboUserId, const SdkLoginParams& params);

    // The account system (login_ctrl_account.cpp). Each operation is one signed request with the spinner; a
    // refusal shows the server's own words as a tip and ends its chain; a follow-up runs only from a success.
    // Without a row of sdk_special_config for the product id, a tip and nothing sent.
    void specialLogin(const std::string& account, const std::string& pwd);
    void specialRegisterUser(const std::string& account, const std::string& pwd);
    // Proposes an account name, then swaps the account login screen for the register screen with it.
    void getFastRegister();
    // Registration by phone: the SMS code, its check with the password to set, then the password itself.
    void specialGetVerifyCode(const std::string& phoneNum);
    void specialVerifyCode(const std::string& phoneNum, const std::string& code, const std::string& pwd);
    void specialRegisterPhone(const std::string& phoneNum, const std::string& pwd);
    // Password reset: the account check that then sends the SMS code, the code's check and the new password.
    // `done` runs on success unless `owner` has gone.
    void specialPwdCheckAccount(const std::string& phoneNum);
    void specialPwdSendActiveNum(const std::string& phoneNum);
    void specialPwdCheckActiveNum(const std::string& phoneNum, const std::string& code, const Lifetime& owner,
                                  std::function<void()> done);
    void specialPwdResetPassword(const std::string& phoneNum, const std::string& pwd, const Lifetime& owner,
                                 std::function<void()> done);
    // Registers an account for the channel user of `params` and binds it.
    void specialRegister(const std::string& account, const std::string& pwd, const std::string& openId,
                         const SdkLoginParams& params);
    // Turns the account-system session `sessionId` into a channel login and goes on with the web login.
    void loginVarnokSDK(const std::string& sessionId);

    // The host app controller's static method `method` with `args` as its one table of named arguments; the
    // host's result when the call succeeded.
    std::optional<HostResult> call(const std::string& method, std::vector<std::pair<std::string, HostArg>> args = {});
    // Keeps `done` as the pending share callback (replacing an earlier one) and asks the host to share.
    void shareToFriend(const std::string& url, const std::string& content, std::function<void()> done);
    void shareToWechat(const std::string& url, const std::string& content, std::function<void()> done);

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

    // One signed account-system request; `done` gets the reply's data on success.
    void zemboRequest(std::map<std::string, std::string> fields, std::function<void(const nlohmann::json&)> done);
    void onZemboReply(const HttpResponse& response, const std::function<void(const nlohmann::json&)>& done);
    // The server's `msg` of a reply's data as a tip, when it has one.
    void tipMsg(const nlohmann::json& data);
    void share(const std::string& method, const std::string& url, const std::string& content,
               std::function<void()> done);

    // Web logins sent and not yet answered: each shows the spinner until its answer, or until this controller goes.
    int _waiting = 0;
    std::optional<std::string> _account;
    std::string _password;
    // A reply that the account does not exist registers it once per login attempt.
    bool _registered = false;
    ServerLogin _server;
    LoginRequests _requests;
    // Kept for the host's share result; nothing here runs it.
    std::function<void()> _shareCallback;
};

}  // namespace ondavel
