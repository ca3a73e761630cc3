/*
 * Plays a phone's native side in memory. A call is recorded, then looked up among the scripted
 * answers: a scripted failure ends there, while any other call first sets off its reaction and
 * then returns its answer, or a default result when none is scripted. Reactions go through
 * later(), which puts the callback on the next frame, so the caller has its result before the
 * callback runs. An event needs its callback registered through `setCallback` beforehand, since a
 * report without one is dropped.
 */
#include "app/platform/stand_in_host.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

std::string madeUpLogin() {
    return nlohmann::json{{"isSuc", true},
                          {"sdkUserID", "stand-in-user"},
                          {"sdkUsername", "stand-in"},
                          {"token", "stand-in-channel-token"},
                          {"userID", "10001"},
                          {"username", "stand-in"},
                          {"extension", ""}}
        .dump();
}

// Positional arguments are searched before named ones, and the first callback found wins. The
// pointer points into `call`, so it must not outlive it.
const HostCallback* callbackArg(const HostCall& call) {
    for (const auto& arg : call.args)
        if (const auto* callback = std::get_if<HostCallback>(&arg)) return callback;
    for (const auto& [name, arg] : call.named)
        if (const auto* callback = std::get_if<HostCallback>(&arg)) return callback;
    return nullptr;
}

}  // namespace

StandInHost::StandInHost() : _loginResult(madeUpLogin()) {
    _answers.emplace("getCurrChannel", CHANNEL);
    _answers.emplace("getLogicChannel", LOGIC_CHANNEL);
    _answers.emplace("getAppID", APP_ID);
    _answers.emplace("getVersionCode", VERSION_CODE);
    _answers.emplace("getAppName", std::string(APP_NAME));
    _answers.emplace("getDeviceToken", std::string(DEVICE_TOKEN));
}

StandInHost::~StandInHost() = default;

std::optional<HostResult> StandInHost::call(const HostCall& call) {
    _calls.push_back(call);
    auto answer = _answers.find(call.method);
    // An entry that holds nothing marks a method told to fail: the call stays in the record but
    // sets off no reaction, so a failed login reports no event.
    if (answer != _answers.end() && !answer->second) return std::nullopt;
    react(call);
    return answer != _answers.end() ? *answer->second : HostResult{};
}

void StandInHost::react(const HostCall& call) {
    const std::string& method = call.method;
    if (method == "setCallback") {
        const auto* type = call.args.empty() ? nullptr : std::get_if<int64_t>(&call.args.front());
        const HostCallback* callback = callbackArg(call);
        // Registering the same number again replaces the earlier callback.
        if (type && callback) _callbacks.insert_or_assign(*type, *callback);
        return;
    }
    const HostCallback* own = callbackArg(call);
    if (method == "wxLogin" && own) return later(*own, _wechatCode);
    // A login that brings its own callback gets the WeChat code as JSON; one without is answered
    // through the registered login event below.
    if (method == "login" && own) return later(*own, nlohmann::json{{"code", _wechatCode}}.dump());
    if (method == "login") return report(LOGIN_EVENT, _loginResult);
    if (method == "logout") return report(LOGOUT_EVENT, std::nullopt);
    if (method == "exit") return report(DEFAULT_EXIT_EVENT, std::nullopt);
    if (method == "shareToWechat" || method == "shareToFriend") {
        // The Android share features hand their own callback; the others hear the share event.
        if (own) return later(*own, std::nullopt);
        return report(SHARE_EVENT, std::nullopt);
    }
}

void StandInHost::answer(std::string method, HostResult result) {
    _answers.insert_or_assign(std::move(method), std::move(result));
}

void StandInHost::fail(std::string method) {
    _answers.insert_or_assign(std::move(method), std::nullopt);
}

void StandInHost::report(int64_t type, std::optional<std::string> value) {
    auto it = _callbacks.find(type);
    if (it != _callbacks.end()) later(it->second, std::move(value));
}

void StandInHost::later(HostCallback callback, std::optional<std::string> value) {
    // Callback and value are moved into the task because this function's own copies are gone by
    // the next frame.
    engine().scheduler().nextFrame(_lifetime, [callback = std::move(callback), value = std::move(value)] {
        guarded("host callback", [&] { callback(value); });
    });
}

int StandInHost::count(std::string_view method) const {
    return static_cast<int>(
        std::count_if(_calls.begin(), _calls.end(), [&](const HostCall& c) { return c.method == method; }));
}

const HostCall* StandInHost::last(std::string_view method) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

// A registered callback that is no longer alive reads as false, although its entry stays in the
// map.
bool StandInHost::hasCallback(int64_t type) const {
    auto it = _callbacks.find(type);
    return it != _callbacks.end() && it->second.alive();
}

}  // namespace ondavel
