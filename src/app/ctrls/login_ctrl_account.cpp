// The login controller's account system: its signed API (login, registration by name or by phone, the fast
// registration's proposal, the password reset and the binding registration), the relay that turns its login into a
// channel login, the saved accounts, and the host calls of the account screens.
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/login/zembo_sign.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/models/login/saved_accounts.h"
#include "app/utils/device_info.h"
#include "app/utils/secure_draw.h"
#include "app/views/account/account_view_names.h"
#include "config/sdk_special_config.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "lib/http/api_reply.h"
#include "lib/http/http_client.h"
#include "lib/http/json_integer.h"

namespace ondavel {
namespace {

using Json = nlohmann::json;
using Fields = std::map<std::string, std::string>;

constexpr int statusOk = 200;
constexpr int statusPartial = 206;
constexpr std::size_t nonceLength = 16;
// The account login's `type`: by account name and password.
constexpr const char* loginByPassword = "1";

// A text field of a reply's data; a number is taken as its decimal text.
std::string text(const Json& data, const char* key) {
    if (!data.is_object()) return {};
    auto it = data.find(key);
    if (it == data.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (auto number = jsonInteger(*it)) return std::to_string(*number);
    return {};
}

const SdkSpecialConfig* accountRow() {
    return _C<SdkSpecialConfig>().find(global().PID);
}

}  // namespace

// --- Web API calls of the binding

void LoginCtrl::lockUserZemboId(const std::string& zemboUserId, const SdkLoginParams& params) {
    behaviorRecord(LoginConst::Funnel::ENTER_ZEMBO_REGISTER);
    request({.method = "lockUserZemboId", .fields = {{"uid", params.userID}, {"zemboUserId", zemboUserId}}},
            [this](const Json&) { getModel().bindZemboUserSuc(); });
}

// --- The signed account-system request

void LoginCtrl::zemboRequest(Fields fields, std::function<void(const Json&)> done) {
    const SdkSpecialConfig* row = accountRow();
    if (!row) {
        logWarning("the product {} has no account-system parameters: nothing is sent", global().PID);
        return tip("SDK_ACCOUNT_NOT_OPEN");
    }
    viewMgr().showRequest();
    ++_waiting;
    fields["nonceStr"] = secureDraw::alphanumeric(nonceLength);
    fields["gameId"] = std::to_string(row->gameId);
    fields["cpId"] = std::to_string(row->cpId);
    fields["channelId"] = std::to_string(global().CHANNEL_ID);
    fields["imei"] = deviceIdentifier();
    fields["mac"] = deviceMacAddress();
    FormFields form;
    for (const auto& [name, value] : fields) form.set(name, value);
    form.set("sign", zemboSign::request(fields, global().APP_KEY));
    app().http().postForm(lifetime(), global().SDK_URL, form,
                          [this, done = std::move(done)](const HttpResponse& response) {
                              viewMgr().hideRequest();
                              --_waiting;
                              onZemboReply(response, done);
                          });
}

void LoginCtrl::onZemboReply(const HttpResponse& response, const std::function<void(const Json&)>& done) {
    const bool delivered = response.answered() && (response.status == statusOk || response.status == statusPartial);
    auto reply = delivered ? ApiReply::parse(response.body) : std::nullopt;
    if (!reply) return tip("REQUEST_SERVER_DATA_FAILURE");
    if (reply->errorCode != LoginConst::SpecialErrorCode::SUCCESS) {
        logInfo("the account system refused with code {}", reply->errorCode);
        return tipMsg(reply->data);
    }
    done(reply->data);
}

void LoginCtrl::tipMsg(const Json& data) {
    const std::string msg = text(data, "msg");
    if (!msg.empty()) viewMgr().showTip({.text = msg});
}

// --- Account-system operations

void LoginCtrl::specialLogin(const std::string& account, const std::string& pwd) {
    zemboRequest({{"method", "login"}, {"account", account}, {"password", pwd}, {"type", loginByPassword}},
                 [this, account, pwd](const Json& data) {
                     savedAccounts::save(preferences(), account, pwd);
                     getModel().setZemboUserData({.bound = true});
                     loginVarnokSDK(text(data, "sessionId"));
                 });
}

void LoginCtrl::specialRegisterUser(const std::string& account, const std::string& pwd) {
    behaviorRecord(LoginConst::Funnel::ENTER_REGISTER);
    zemboRequest({{"method", "normalRegister"}, {"account", account}, {"password", pwd}},
                 [this, account, pwd](const Json& data) {
                     savedAccounts::save(preferences(), account, pwd);
                     loginVarnokSDK(text(data, "sessionId"));
                 });
}

void LoginCtrl::getFastRegister() {
    zemboRequest({{"method", "getFastRegister"}}, [](const Json& data) {
        viewMgr().close(SDK_LOGIN_VIEW);
        viewMgr().show(SDK_REG_VIEW, {.defaultAccount = text(data, "account")});
    });
}

void LoginCtrl::specialGetVerifyCode(const std::string& phoneNum) {
    zemboRequest({{"method", "mobileRegister"}, {"mobile", phoneNum}}, [this](const Json& data) { tipMsg(data); });
}

void LoginCtrl::specialVerifyCode(const std::string& phoneNum, const std::string& code, const std::string& pwd) {
    zemboRequest({{"method", "mobileCheckActiveNum"}, {"mobile", phoneNum}, {"code", code}},
                 [this, phoneNum, pwd](const Json&) { specialRegisterPhone(phoneNum, pwd); });
}

void LoginCtrl::specialRegisterPhone(const std::string& phoneNum, const std::string& pwd) {
    zemboRequest({{"method", "mobileSetPassWord"}, {"mobile", phoneNum}, {"password", pwd}},
                 [this, phoneNum, pwd](const Json& data) {
                     savedAccounts::save(preferences(), phoneNum, pwd);
                     loginVarnokSDK(text(data, "sessionId"));
                 });
}

void LoginCtrl::specialPwdCheckAccount(const std::string& phoneNum) {
    zemboRequest({{"method", "pwdCheckAccount"}, {"account", phoneNum}},
                 [this, phoneNum](const Json&) { specialPwdSendActiveNum(phoneNum); });
}

void LoginCtrl::specialPwdSendActiveNum(const std::string& phoneNum) {
    zemboRequest({{"method", "pwdSendActiveNum"}, {"mobile", phoneNum}}, [this](const Json& data) { tipMsg(data); });
}

void LoginCtrl::specialPwdCheckActiveNum(const std::string& phoneNum, const std::string& code, const Lifetime& owner,
                                         std::function<void()> done) {
    zemboRequest({{"method", "pwdCheckActiveNum"}, {"mobile", phoneNum}, {"code", code}},
                 [this, token = owner.token(), done = std::move(done)](const Json& data) {
                     tipMsg(data);
                     if (done && token.alive()) done();
                 });
}

void LoginCtrl::specialPwdResetPassword(const std::string& phoneNum, const std::string& pwd, const Lifetime& owner,
                                        std::function<void()> done) {
    zemboRequest({{"method", "pwdResetPassword"}, {"mobile", phoneNum}, {"password", pwd}},
                 [this, token = owner.token(), done = std::move(done)](const Json& data) {
                     tipMsg(data);
                     if (done && token.alive()) done();
                 });
}

void LoginCtrl::specialRegister(const std::string& account, const std::string& pwd, const std::string& openId,
                                const SdkLoginParams& params) {
    zemboRequest({{"method", "specialRegister"}, {"account", account}, {"password", pwd}, {"openId", openId}},
                 [this, account, pwd, params](const Json& data) {
                     Preferences& stored = preferences();
                     stored.setString(savedAccounts::ACCOUNT, account);
                     stored.setString(savedAccounts::PWD, pwd);
                     stored.setBool("isBind", true);
                     stored.flush();
                     // The new user id is the data itself.
                     std::string zemboUserId;
                     if (data.is_string())
                         zemboUserId = data.get<std::string>();
                     else if (auto number = jsonInteger(data))
                         zemboUserId = std::to_string(*number);
                     lockUserZemboId(zemboUserId, params);
                 });
}

// --- The relay

void LoginCtrl::loginVarnokSDK(const std::string& sessionId) {
    const SdkSpecialConfig* row = accountRow();
    if (!row)
        return logWarning("the product {} has no account-system parameters: the relay is not asked", global().PID);
    // The desktops have no host, and so no app id: 0 stands in for it there.
    const std::optional<int> appId = ctrls().get<SdkCtrl>().getAppID();
    const std::string extension = "sessionId=" + sessionId;
    const FormFields form{{"appID", std::to_string(appId.value_or(0))},
                          {"channelID", std::to_string(row->pId)},
                          {"logicChannelID", std::to_string(row->channelId)},
                          {"extension", extension},
                          {"sign", zemboSign::relay(appId.value_or(0), row->pId, extension, global().APP_KEY)}};
    app().http().postForm(lifetime(), global().RELAY_URL, form, [this, appId](const HttpResponse& response) {
        const bool delivered = response.answered() && (response.status == statusOk || response.status == statusPartial);
        auto reply = delivered ? ApiReply::parse(response.body) : std::nullopt;
        if (!reply) return tip("REQUEST_SERVER_DATA_FAILURE");
        if (reply->errorCode != LoginConst::SpecialErrorCode::SUCCESS) {
            logInfo("the login relay refused with code {}", reply->errorCode);
            return tipMsg(reply->data);
        }
        const Json& data = reply->data;
        getModel().setZemboUserData({.bound = true});
        const auto it = data.is_object() ? data.find("userID") : data.end();
        if (auto userId = it != data.end() ? jsonInteger(*it) : std::nullopt) ctrls().get<SdkCtrl>().setUserId(*userId);
        sdkLoginSuc({.sdkUserID = text(data, "sdkUserID"),
                     .sdkUsername = text(data, "sdkUsername"),
                     .token = text(data, "token"),
                     .userID = text(data, "userID"),
                     .username = text(data, "username"),
                     .extension = text(data, "extension"),
                     .channelID = global().PID,
                     .appID = appId});
    });
}

// --- Host calls

std::optional<HostResult> LoginCtrl::call(const std::string& method,
                                          std::vector<std::pair<std::string, HostArg>> args) {
    auto result = engine().host().call({.method = method, .named = std::move(args)});
    logInfo("host call {}: {}", method, result ? "done" : "failed");
    return result;
}

void LoginCtrl::share(const std::string& method, const std::string& url, const std::string& content,
                      std::function<void()> done) {
    _shareCallback = std::move(done);
    call(method, {{"url", url}, {"content", content}});
}

void LoginCtrl::shareToFriend(const std::string& url, const std::string& content, std::function<void()> done) {
    share("shareToFriend", url, content, std::move(done));
}

void LoginCtrl::shareToWechat(const std::string& url, const std::string& content, std::function<void()> done) {
    share("shareToWechat", url, content, std::move(done));
}

}  // namespace ondavel
