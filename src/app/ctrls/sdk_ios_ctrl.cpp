/*
 * Reshapes the bridge's requests for a host that takes named arguments instead of positional ones.
 * The overrides fill the named table and pass through call(), which drops the signature before the
 * base class sends the request and logs a refusal. Sharing still uses the base class's single
 * callback slot, while the getters reuse its type checks.
 */
#include "app/ctrls/sdk_ios_ctrl.h"

#include <nlohmann/json.hpp>

namespace ondavel {
namespace {

// A floating-point divisor keeps the fraction: 650 fen become 6.5 yuan, where an integer division
// would give 6.
constexpr double fenPerYuan = 100.0;

}  // namespace

SdkIOSCtrl::SdkIOSCtrl() : SdkCtrl(WithoutHostSetUp{}) {}

// The inherited intCall and textCall set a signature and then call this virtual method, so
// clearing it here covers them without overriding each one.
std::optional<HostResult> SdkIOSCtrl::call(HostCall hostCall) {
    hostCall.signature.clear();
    return SdkCtrl::call(std::move(hostCall));
}

// The inherited version would answer 0 every time, because the method list is empty here.
std::optional<int> SdkIOSCtrl::getVersionCode() {
    return intCall("getVersionCode");
}

std::optional<std::string> SdkIOSCtrl::getAppName() {
    return textCall("getAppName");
}

void SdkIOSCtrl::login(const std::optional<std::string>&) {
    call({.method = "login"});
}

void SdkIOSCtrl::pay(const PayParams& p) {
    call({.method = "pay",
          .named = {{"productId", p.productId},
                    {"productName", p.productName},
                    {"productDesc", p.productDesc},
                    {"price", static_cast<double>(p.price) / fenPerYuan},
                    {"ratio", int64_t{p.ratio}},
                    {"buyNum", int64_t{p.buyNum}},
                    {"coinNum", p.coinNum},
                    {"serverId", p.serverId},
                    {"serverName", p.serverName},
                    {"roleId", p.roleId},
                    {"roleName", p.roleName},
                    {"roleLevel", int64_t{p.roleLevel}},
                    {"vip", p.vip},
                    {"extension", p.extension},
                    {"union", p.unionName}}});
}

// Unlike pay, which names each field, this sends the whole record as one JSON text under the
// single name "extraData".
void SdkIOSCtrl::submitExtraData(const ExtraData& d) {
    const nlohmann::json data{{"dataType", d.dataType},   {"roleID", d.roleID},     {"roleName", d.roleName},
                              {"roleLevel", d.roleLevel}, {"serverID", d.serverID}, {"serverName", d.serverName},
                              {"moneyNum", d.moneyNum},   {"vipLv", d.vipLv},       {"unionName", d.unionName}};
    call({.method = "submitExtraData", .named = {{"extraData", data.dump()}}});
}

void SdkIOSCtrl::shareToWechat(const std::string& url, const std::string& content, const Lifetime& owner,
                               std::function<void()> done) {
    shareNamed("shareToWechat", url, content, owner, std::move(done));
}

void SdkIOSCtrl::shareToFriend(const std::string& url, const std::string& content, const Lifetime& owner,
                               std::function<void()> done) {
    shareNamed("shareToFriend", url, content, owner, std::move(done));
}

// Goes round SdkCtrl::share on purpose of the empty list: its support check would fail every time
// and end in the error box. The callback is still stored before the call, as there.
void SdkIOSCtrl::shareNamed(std::string_view method, const std::string& url, const std::string& content,
                            const Lifetime& owner, std::function<void()> done) {
    keepShareCallback(owner, std::move(done));
    call({.method = std::string(method), .named = {{"url", url}, {"content", content}}});
}

void SdkIOSCtrl::tagCall(std::string_view method, const std::vector<std::string>& tags) {
    if (!isSupportMethod(method)) return;
    // The tags travel as one JSON array in text form, so the tags a and b arrive as ["a","b"]
    // under "tag", not as separate arguments.
    call({.method = std::string(method), .named = {{"tag", nlohmann::json(tags).dump()}}});
}

void SdkIOSCtrl::aliasCall(std::string_view method, const std::string& alias) {
    if (isSupportMethod(method)) call({.method = std::string(method), .named = {{"alias", alias}}});
}

// Leaves appID as the caller passed it, whereas the base class fills it from the host.
SdkLoginParams SdkIOSCtrl::withIds(SdkLoginParams params) {
    params.channelID = getCurrChannel();
    return params;
}

}  // namespace ondavel
