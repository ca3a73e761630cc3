#include "app/ctrls/login_ctrl.h"

#include <ctime>

#include <fmt/printf.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/errors/errmsg.h"
#include "app/models/login/login_records_json.h"
#include "app/utils/device_info.h"
#include "app/views/login/register_view_name.h"
#include "app/views/login/server_list_view_name.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "lib/http/api_reply.h"
#include "lib/http/http_client.h"

namespace ondavel {
namespace {

namespace Code = LoginConst::ErrorCode;

constexpr int statusOk = 200;
constexpr int statusPartial = 206;
constexpr int64_t secondsPerMinute = 60;
constexpr int64_t secondsPerHour = 3600;
constexpr int64_t secondsPerDay = 86400;

// The web login forms carry fixed values, not the settings' product and channel.
constexpr const char* accountPid = "2";
constexpr const char* wechatPid = "1";
constexpr const char* wechatGame = "7zar";
constexpr const char* fixedSign = "0";
constexpr const char* fixedChannel = "0";
constexpr const char* fixedSid = "1";

FormFields accountForm(std::string_view method, const std::string& account, const std::string& pwd) {
    return {{"method", std::string(method)},
            {"pid", accountPid},
            {"sign", fixedSign},
            {"channel_id", fixedChannel},
            {"sid", fixedSid},
            {"accountName", account},
            {"pwd", pwd}};
}

FormFields wechatForm(const std::string& code) {
    return {{"method", "login"},          {"pid", wechatPid}, {"gameQn", wechatGame}, {"sign", fixedSign},
            {"channel_id", fixedChannel}, {"sid", fixedSid},  {"code", code}};
}

// The tip of a refusing code; none for the codes that show nothing.
const char* refusalTip(int64_t code) {
    switch (code) {
        case Code::EC_PARAM_INVILD: return "INVALID_ARG";
        case Code::EC_NOT_SUPPORT_API_METHOD: return "API_METHOD_NOT_SUPPORT";
        case Code::EC_HTTP_METHOD_ERROR: return "HTTP_METHOD_ERROR";
        case Code::EC_USER_IS_EXIST: return "USER_HAS_EXIST";
        case Code::EC_USER_IS_NOT_EXIST: return "USER_DO_NOT_REGISTER";
        case Code::EC_PWD_ERROR:
        case Code::EC_PWD_IS_ERROR: return "LOGIN_PASSWORD_ERROR";
        case Code::EC_ACCOUNT_FORMAT_ERROR: return "ACCOUNT_LENGTH_ERR0R";
        case Code::EC_PWD_FORMAT_ERROR: return "PWD_LENGTH_ERR0R";
        default: return nullptr;
    }
}

}  // namespace

LoginCtrl::LoginCtrl(ServerLogin::MakeConnection makeConnection)
    : _server(lifetime(), getModel(), std::move(makeConnection)), _requests(lifetime(), webApi(), getModel()) {}

LoginCtrl::~LoginCtrl() {
    if (!App::exists()) return;
    for (; _waiting > 0; --_waiting) viewMgr().hideRequest();
}

void LoginCtrl::tip(std::string_view key) {
    viewMgr().showTip({.text = _T(key)});
}

// --- Web login

void LoginCtrl::authLogin(std::string account, std::string pwd) {
    const int mode = global().LOGIN_MODE;
    _account = account;
    _password = mode == MODE_ACCOUNT ? pwd : std::string();
    if (account.empty()) return tip("LOGIN_ACCOUNT_IS_NULL");
    if (pwd.empty()) return tip("LOGIN_PWD_IS_NULL");
    if (mode == MODE_ACCOUNT) {
        _registered = false;
        postLogin(WebLogin::account, accountForm("login", account, pwd));
    } else if (mode == MODE_WECHAT) {
        postLogin(WebLogin::wechat, wechatForm(account));
    }
}

void LoginCtrl::authRegister(std::string account, std::string pwd) {
    _account = account;
    _password = pwd;
    postLogin(WebLogin::registration, accountForm("register", account, pwd));
}

void LoginCtrl::postLogin(WebLogin kind, const FormFields& form) {
    viewMgr().showRequest();
    ++_waiting;
    app().http().postForm(lifetime(), global().AUTH_URL, form,
                          [this, kind](const HttpResponse& response) { onLoginReply(kind, response); });
}

void LoginCtrl::onLoginReply(WebLogin kind, const HttpResponse& response) {
    viewMgr().hideRequest();
    --_waiting;
    const bool delivered = response.answered() && (response.status == statusOk || response.status == statusPartial);
    auto reply = delivered ? ApiReply::parse(response.body) : std::nullopt;
    if (!reply) return tip("REQUEST_SERVER_DATA_FAILURE");
    const int64_t code = reply->errorCode;
    if (code == Code::EC_SUCCESS) {
        auto info = readAuthInfo(reply->data);
        if (!info) {
            logWarning("the login reply came without its record");
            return tip("REQUEST_SERVER_DATA_FAILURE");
        }
        return onAuthorised(kind, std::move(*info));
    }
    if (code == Code::EC_USER_NOT_EXIST) {
        if (kind == WebLogin::account && !_registered) {
            _registered = true;
            return authRegister(_account.value_or(""), _password);
        }
        return logWarning("the web login knows no such account, and it is not registered again");
    }
    if (const char* key = refusalTip(code)) tip(key);
    if (code == Code::EC_USER_IS_NOT_EXIST) viewMgr().show(REGISTER_VIEW);
}

void LoginCtrl::onAuthorised(WebLogin kind, AuthInfo info) {
    if (kind == WebLogin::wechat || kind == WebLogin::channel) _account = info.accountName;
    const bool registration = kind == WebLogin::registration && !info.serverList;
    getModel().setAuthInfo(std::move(info));
    if (registration) {
        tip("REGISTER_SUC");
        rememberCredentials();
        viewMgr().close(REGISTER_VIEW);
        return;
    }
    chooseServer(kind == WebLogin::account || kind == WebLogin::registration);
}

// --- Server choice

void LoginCtrl::chooseServer(bool remember) {
    const AuthInfo& info = *getModel().getAuthInfo();
    if (!info.serverList || info.serverList->empty()) {
        logWarning("the login reply offers no server");
        return tip("REQUEST_SERVER_DATA_FAILURE");
    }
    if (info.serverList->size() == 1) return enterServer(info.serverList->front(), remember);
    viewMgr().show(SERVER_LIST_VIEW, {.onChoose = [this, owner = lifetime().token(), remember](const ServerInfo& s) {
                       if (owner.alive()) enterServer(s, remember);
                   }});
}

void LoginCtrl::enterServer(const ServerInfo& server, bool remember) {
    if (!server.allowStatus) return showMaintenance(server);
    if (remember) rememberCredentials();
    const AuthInfo& info = *getModel().getAuthInfo();
    connectServer(
        {.addr = server.addr, .port = server.port, .sid = server.sid, .time = info.time, .token = info.token});
}

void LoginCtrl::showMaintenance(const ServerInfo& server) {
    std::string content;
    if (server.openTime) {
        // The hour and minute of the opening in the device's local time.
        const int64_t local = *server.openTime + engine().clock().utcOffsetSeconds();
        const int64_t ofDay = ((local % secondsPerDay) + secondsPerDay) % secondsPerDay;
        content = fmt::sprintf(_T("LOGIN_SERVER_MAINTAIN"), static_cast<int>(ofDay / secondsPerHour),
                               static_cast<int>(ofDay % secondsPerHour / secondsPerMinute));
    } else {
        content = errmsg(SystemError::ServerMaintenance);
    }
    viewMgr().alert({.size = MAINTAIN_BOX_SIZE, .title = _T("LOGIN_TITLE"), .content = std::move(content)});
}

void LoginCtrl::rememberCredentials() {
    Preferences& stored = preferences();
    stored.setString("account", _account.value_or(""));
    stored.setString("pwd", _password);
    stored.flush();
}

// --- Channel login

void LoginCtrl::sdkLogin(const SdkLoginParams& params) {
    if (global().PID == ZEMBO_PID) return getZemboUserId(params);
    getModel().setZemboUserData({.bound = true});
    behaviorRecord(LoginConst::Funnel::ENTER_LOGIN);
    sdkLoginSuc(params);
}

void LoginCtrl::getZemboUserId(const SdkLoginParams& params) {
    behaviorRecord(LoginConst::Funnel::ENTER_ZEMBO_LOGIN);
    _requests.getZemboUserId(params, [this](const SdkLoginParams& done) { sdkLoginSuc(done); });
}

void LoginCtrl::sdkLoginSuc(const SdkLoginParams& params) {
    FormFields fields{{"sdkUserID", params.sdkUserID}, {"sdkUsername", params.sdkUsername},
                      {"token", params.token},         {"userID", params.userID},
                      {"username", params.username},   {"extension", params.extension}};
    if (params.channelID) fields.set("channelID", *params.channelID);
    if (params.appID) fields.set("appID", *params.appID);
    fields.set("imeiOrIdfa", deviceIdentifier());
    fields.set("mac", deviceMacAddress());
    request({.method = "login", .fields = std::move(fields), .url = global().AUTH_URL},
            [this](const nlohmann::json& data) {
                auto info = readAuthInfo(data);
                if (!info) {
                    logWarning("the channel login's reply came without its record");
                    return tip("REQUEST_SERVER_DATA_FAILURE");
                }
                onAuthorised(WebLogin::channel, std::move(*info));
            });
}

// --- Connection

void LoginCtrl::connectServer(const ConnectParams& params) {
    const std::string account = _account.value_or("");
    _requests.setLastServer(account, params.sid);
    _server.connect(params, account);
}

}  // namespace ondavel
