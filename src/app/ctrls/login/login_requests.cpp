/*
 * Sends the login's side requests and stores what comes back in the login model. Signed calls go
 * through WebApi, and a reader function turns each stored reply into a record before the model
 * gets it. The funnel and last-server reports instead build their own signed form and go straight
 * to the HTTP client, where the reply is dropped. Requests are bound to the owner's lifetime,
 * while the callbacks hold a plain pointer to this object.
 */
#include "app/ctrls/login/login_requests.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/models/login/login_model.h"
#include "app/models/login/login_records_json.h"
#include "app/utils/device_info.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "lib/http/http_client.h"
#include "lib/http/web_api.h"

namespace ondavel {
namespace {

// An absent value leaves the field out of the form altogether; it is not sent as 0 or as empty
// text.
void setIf(FormFields& form, std::string_view name, const std::optional<int>& value) {
    if (value) form.set(name, *value);
}

}  // namespace

// All three are kept as references, so the owner's lifetime, the API and the model must outlive
// this object.
LoginRequests::LoginRequests(const Lifetime& owner, WebApi& api, LoginModel& model)
    : _owner(owner), _api(api), _model(model) {}

FormFields LoginRequests::versionFields() const {
    FormFields fields{{"versionCode", std::to_string(global().VERSION_CODE)}};
    // Without the SDK the form holds versionCode alone.
    if (global().USE_SDK) {
        setIf(fields, "appId", ctrls().get<SdkCtrl>().getAppID());
        fields.set("imei", deviceIdentifier());
    }
    return fields;
}

void LoginRequests::getSwitchStatus() {
    _api.request(_owner, {.method = "getSwitchStatus", .fields = versionFields(), .showRequest = false},
                 [this](const nlohmann::json& data) { _model.setFuncStatus(readFuncStatus(data)); });
}

void LoginRequests::getNoticeInfo() {
    _api.request(_owner, {.method = "getNoticeInfo", .showRequest = false}, [this](const nlohmann::json& data) {
        auto info = readNoticeInfo(data);
        // An unreadable reply only logs: the model keeps the notices it had. The customer-service,
        // new-package and login-type replies are handled the same way.
        if (!info) return logWarning("the notices came as no record");
        _model.setNoticeInfo(std::move(*info));
    });
}

void LoginRequests::getCustomerCenter() {
    _api.request(_owner, {.method = "getCustomerCenter", .showRequest = false}, [this](const nlohmann::json& data) {
        auto customer = readCustomerData(data);
        if (!customer) return logWarning("the customer-service data came as no record");
        _model.setCustomerData(std::move(*customer));
    });
}

void LoginRequests::getDownUrl() {
    _api.request(_owner, {.method = "getDownUrl", .fields = versionFields(), .showRequest = false},
                 [this](const nlohmann::json& data) {
                     auto down = readDownType(data);
                     if (!down) return logWarning("the new-package state came without a flag");
                     _model.setDownType(std::move(*down));
                 });
}

void LoginRequests::saveDeviceToken(int32_t roleId) {
    FormFields fields{{"roleId", std::to_string(roleId)}};
    // With no push token the call still goes out, carrying just the role and the platform.
    if (auto token = ctrls().get<SdkCtrl>().getDeviceToken()) fields.set("deviceToken", *token);
    fields.set("os", std::string(platformName(engine().platform())));
    // No callback is given, since nothing here depends on the reply.
    _api.request(_owner, {.method = "saveDeviceToken", .fields = std::move(fields), .showRequest = false});
}

void LoginRequests::getLoginType() {
    FormFields fields;
    // Unlike versionFields, this sends appId whenever there is one, even with USE_SDK off; only
    // imei depends on that switch.
    setIf(fields, "appId", ctrls().get<SdkCtrl>().getAppID());
    fields.set("versionCode", global().VERSION_CODE);
    if (global().USE_SDK) fields.set("imei", deviceIdentifier());
    _api.request(_owner, {.method = "getLoginType", .fields = std::move(fields)}, [this](const nlohmann::json& data) {
        auto type = readLoginType(data);
        if (!type) return logWarning("the login type came as no record");
        _model.setLoginType(*type);
    });
}

// params is copied into the callback, as the caller's object may be gone by the time the reply
// arrives. A call that fails never reaches the callback, so next does not run then.
void LoginRequests::getZemboUserId(const SdkLoginParams& params, std::function<void(const SdkLoginParams&)> next) {
    _api.request(_owner, {.method = "getZemboUserId", .fields = {{"uid", params.userID}}},
                 [this, params, next = std::move(next)](const nlohmann::json& data) {
                     // A reply that cannot be read becomes an empty record, and the login still
                     // goes on. The record is stored before next runs, so next can already read it
                     // from the model.
                     ZemboUserData record = readZemboUserData(data).value_or(ZemboUserData{});
                     record.sdkParams = params;
                     _model.setZemboUserData(std::move(record));
                     next(params);
                 });
}

void LoginRequests::behaviorRecord(LoginConst::FunnelFlag flag, const std::optional<std::string>& account,
                                   std::optional<int32_t> sid) {
    if (!global().USE_SDK) return;
    // This form bypasses WebApi::request, so it has to carry its own signature, made for the same
    // name as its method field.
    FormFields form{{"method", "accountStepLog"},
                    {"sign", _api.sign("accountStepLog")},
                    {"pid", std::to_string(global().PID)},
                    {"flag", std::string(flag.value)}};
    if (account) form.set("accName", *account);
    if (sid) form.set("sid", *sid);
    // The two reports spell this field differently: channel_id here, channelId in setLastServer.
    form.set("channel_id", global().CHANNEL_ID);
    form.set("imeiOrIdfa", deviceIdentifier());
    post(global().SHOP_URL, form);
}

void LoginRequests::setLastServer(const std::string& account, int32_t sid) {
    FormFields form{{"method", "setLastServer"},          {"accName", account},
                    {"sid", std::to_string(sid)},         {"pid", std::to_string(global().PID)},
                    {"sign", _api.sign("setLastServer")}, {"channelId", std::to_string(global().CHANNEL_ID)},
                    {"imeiOrIdfa", deviceIdentifier()}};
    // Goes to AUTH_URL, whereas the funnel goes to SHOP_URL, and is sent with or without the SDK.
    post(global().AUTH_URL, form);
}

void LoginRequests::post(const std::string& url, const FormFields& form) {
    // The empty handler drops success and failure alike, so the player never hears of a failed
    // report.
    app().http().postForm(_owner, url, form, [](const HttpResponse&) {});
}

}  // namespace ondavel
