/*
 * Sends the bridge's requests to the host through call(), which turns a refusal into an empty
 * optional and a log line; the typed getters then check which kind of value came back. Traffic the
 * other way comes through the callbacks that the constructor registers, and onEvent hands it to
 * the login, the game controller, the exit box or the pending share. Optional methods are looked
 * up in _methods first and count as absent until that list has been read. One pending share is
 * remembered at a time, and the next share event uses it up.
 */
#include "app/ctrls/sdk_ctrl.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/models/login/login_records_json.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"

namespace ondavel {
namespace {

constexpr const char* intSignature = "()I";
constexpr const char* textSignature = "()Ljava/lang/String;";
constexpr SdkCallbackType allTypes[] = {
    SdkCallbackType::TYPE_INIT,   SdkCallbackType::TYPE_LOGIN, SdkCallbackType::TYPE_LOGOUT,
    SdkCallbackType::TYPE_SWITCH, SdkCallbackType::TYPE_PAY,   SdkCallbackType::TYPE_DEFAULT_EXIT,
    SdkCallbackType::TYPE_RESULT, SdkCallbackType::TYPE_SHARE,
};

// The price stays in whole fen here, so 650 is sent as 650. The guild's name goes out under
// "union", while extraJson uses "unionName" for it.
nlohmann::json payJson(const PayParams& p) {
    return {{"productId", p.productId},
            {"productName", p.productName},
            {"productDesc", p.productDesc},
            {"price", p.price},
            {"ratio", p.ratio},
            {"buyNum", p.buyNum},
            {"coinNum", p.coinNum},
            {"serverId", p.serverId},
            {"serverName", p.serverName},
            {"roleId", p.roleId},
            {"roleName", p.roleName},
            {"roleLevel", p.roleLevel},
            {"vip", p.vip},
            {"extension", p.extension},
            {"union", p.unionName}};
}

nlohmann::json extraJson(const ExtraData& d) {
    return {{"dataType", d.dataType},   {"roleID", d.roleID},     {"roleName", d.roleName},
            {"roleLevel", d.roleLevel}, {"serverID", d.serverID}, {"serverName", d.serverName},
            {"moneyNum", d.moneyNum},   {"vipLv", d.vipLv},       {"unionName", d.unionName}};
}

}  // namespace

// Virtual calls do not reach a subclass while this constructor runs, so the registrations go
// through SdkCtrl::call. A subclass whose host needs another call form has to start from the
// WithoutHostSetUp constructor instead.
SdkCtrl::SdkCtrl() {
    setCallback();
    _methods = HostMethods::read(engine().files());
}

SdkCtrl::~SdkCtrl() = default;

std::optional<HostResult> SdkCtrl::call(HostCall hostCall) {
    auto result = engine().host().call(hostCall);
    if (!result) logWarning("host call {} failed", hostCall.method);
    return result;
}

void SdkCtrl::setCallback() {
    for (SdkCallbackType type : allTypes) {
        // The event type is captured by value, so each registration reports its own event even
        // though they share one handler.
        HostCallback callback(lifetime(), [this, type](const std::optional<std::string>& value) {
            guarded("host callback", [&] { onEvent(type, value); });
        });
        // The signature declares two ints: the event's number and a slot for the callback. The
        // login event, for example, is registered under 2.
        call(
            {.method = "setCallback", .args = {static_cast<int64_t>(type), std::move(callback)}, .signature = "(II)V"});
    }
}

// Only login reads the value. The init, switch, pay and result events are registered too, but end
// in the default branch without effect.
void SdkCtrl::onEvent(SdkCallbackType type, const std::optional<std::string>& value) {
    switch (type) {
        case SdkCallbackType::TYPE_LOGIN: return onLogin(value);
        case SdkCallbackType::TYPE_LOGOUT: return ctrls().get<GameCtrl>().exitRoom();
        case SdkCallbackType::TYPE_DEFAULT_EXIT: return defaultExit();
        case SdkCallbackType::TYPE_SHARE: return onShare();
        default: return;
    }
}

void SdkCtrl::onLogin(const std::optional<std::string>& value) {
    if (!value) return;
    auto result = nlohmann::json::parse(*value, nullptr, false);
    if (!result.is_object()) return logWarning("the channel's login result is not a record");
    auto succeeded = result.find("isSuc");
    // The order of these tests matters: the iterator is checked before it is used, and the type
    // before get<bool>(), which throws on any other type. Only a JSON true passes; "true" as text
    // or the number 1 counts as a failed login.
    if (succeeded == result.end() || !succeeded->is_boolean() || !succeeded->get<bool>()) {
        logInfo("the channel login did not succeed");
        return;
    }
    // A result that cannot be read as a channel login gives none, and then no web login is
    // started.
    auto params = readChannelLogin(result);
    if (params) ctrls().get<LoginCtrl>().sdkLogin(withIds(std::move(*params)));
}

// The ids are asked of the host again for each login rather than cached; a refused call leaves
// that id empty while the login still goes on.
SdkLoginParams SdkCtrl::withIds(SdkLoginParams params) {
    params.channelID = getCurrChannel();
    params.appID = getAppID();
    return params;
}

void SdkCtrl::onShare() {
    // The slot is emptied before the function runs, so done() may start another share without its
    // new callback being wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function has an unspecified state. If the owner has gone, the callback is dropped, not
    // kept for a later event.
    auto done = std::move(_shareDone);
    _shareDone = nullptr;
    if (done && _shareOwner.alive()) done();
}

std::optional<int> SdkCtrl::intCall(std::string_view method) {
    auto result = call({.method = std::string(method), .signature = intSignature});
    if (!result) return std::nullopt;
    const auto* number = std::get_if<int64_t>(&*result);
    // The host's integers are 64 bits wide, so the range is tested before narrowing: 3000000000 is
    // above the int maximum of 2147483647 and gives none instead of a wrapped number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        logWarning("host call {} gave no whole number", method);
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<std::string> SdkCtrl::textCall(std::string_view method) {
    auto result = call({.method = std::string(method), .signature = textSignature});
    if (!result) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&*result)) return *text;
    // An empty host result means there is no text and passes silently; only a value of another
    // type is logged.
    if (!std::holds_alternative<std::monostate>(*result)) logWarning("host call {} gave no text", method);
    return std::nullopt;
}

void SdkCtrl::callWithout(std::string_view method) {
    call({.method = std::string(method)});
}

void SdkCtrl::callListed(std::string_view method) {
    if (isSupportMethod(method)) callWithout(method);
}

std::optional<int> SdkCtrl::getCurrChannel() {
    return intCall("getCurrChannel");
}

std::optional<int> SdkCtrl::getLogicChannel() {
    return intCall("getLogicChannel");
}

std::optional<int> SdkCtrl::getAppID() {
    return intCall("getAppID");
}

// Callers can tell two cases apart: 0 means the host does not list the method, none means it was
// asked and gave no usable number.
std::optional<int> SdkCtrl::getVersionCode() {
    if (!isSupportMethod("getVersionCode")) return 0;
    return intCall("getVersionCode");
}

std::optional<std::string> SdkCtrl::getAppName() {
    if (!isSupportMethod("getAppName")) return std::string();
    return textCall("getAppName");
}

std::optional<std::string> SdkCtrl::getDeviceToken() {
    if (!isSupportMethod("getDeviceToken")) return std::nullopt;
    return textCall("getDeviceToken");
}

void SdkCtrl::setUserId(int64_t userId) {
    call({.method = "setUserId", .args = {userId}, .signature = "(I)V"});
}

void SdkCtrl::login(const std::optional<std::string>& customData) {
    HostCall hostCall{.method = "login"};
    // Without customData the argument list stays empty; no empty string is sent in its place.
    if (customData) hostCall.args.emplace_back(*customData);
    call(std::move(hostCall));
}

void SdkCtrl::pay(const PayParams& params) {
    call({.method = "pay", .args = {payJson(params).dump()}});
}

void SdkCtrl::submitExtraData(const ExtraData& data) {
    call({.method = "submitExtraData", .args = {extraJson(data).dump()}});
}

void SdkCtrl::postGiftCode(const std::string& code) {
    call({.method = "postGiftCode", .args = {code}});
}

void SdkCtrl::installApk(const std::string& url) {
    if (isSupportMethod("installApk")) call({.method = "installApk", .args = {url}});
}

void SdkCtrl::shareToWechat(const std::string& url, const std::string& content, const Lifetime& owner,
                            std::function<void()> done) {
    share("shareToWechat", url, content, owner, std::move(done));
}

void SdkCtrl::shareToFriend(const std::string& url, const std::string& content, const Lifetime& owner,
                            std::function<void()> done) {
    share("shareToFriend", url, content, owner, std::move(done));
}

// Both refusals return before the callback is stored, so a share that is turned away leaves an
// earlier pending one in place, and its own done never runs.
void SdkCtrl::share(std::string_view method, const std::string& url, const std::string& content, const Lifetime& owner,
                    std::function<void()> done) {
    const auto channel = getCurrChannel();
    // An empty optional equals neither number, so a failed channel query does not block sharing.
    if (channel == NO_SHARE_CHANNEL_A || channel == NO_SHARE_CHANNEL_B) {
        viewMgr().showTip({.text = _T("FUNC_NOT_OPEN")});
        return;
    }
    if (!isSupportMethod(method)) {
        viewMgr().alert(
            {.size = SHARE_ERROR_BOX_SIZE, .title = getAppName().value_or(""), .content = _T("SHARE_ERROR")});
        return;
    }
    // Stored before the host is called, so that a share event raised during the call already finds
    // its callback.
    keepShareCallback(owner, std::move(done));
    call({.method = std::string(method), .args = {url, content}});
}

// Overwrites whatever was pending. Owner and function must be replaced together, since onShare
// checks the one before running the other.
void SdkCtrl::keepShareCallback(const Lifetime& owner, std::function<void()> done) {
    _shareOwner = owner.token();
    _shareDone = std::move(done);
}

void SdkCtrl::tagCall(std::string_view method, const std::vector<std::string>& tags) {
    if (!isSupportMethod(method)) return;
    HostCall hostCall{.method = std::string(method)};
    // Each tag becomes an argument of its own, so two tags make a call with two arguments.
    for (const auto& tag : tags) hostCall.args.emplace_back(tag);
    call(std::move(hostCall));
}

void SdkCtrl::aliasCall(std::string_view method, const std::string& alias) {
    if (isSupportMethod(method)) call({.method = std::string(method), .args = {alias}});
}

void SdkCtrl::defaultExit() {
    // getAppName gives an empty text when the method is not listed and none when the call fails;
    // value_or turns both into an empty title, so the box appears either way.
    AlertParams box{.size = EXIT_BOX_SIZE,
                    .type = AlertViewType::CONFIRM,
                    .title = getAppName().value_or(""),
                    .content = _T("GAME_EXIT_MSG"),
                    .name = std::string(EXIT_BOX_NAME)};
    box.buttons = {{.title = _T("CANCEL")},
                   {.title = _T("EXIT"), .handler = [] { ctrls().get<GameCtrl>().exitGame(); }}};
    viewMgr().alert(std::move(box));
}

}  // namespace ondavel
