#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/platform/native_host.h"

namespace ondavel {

// The host of a phone profile played without a phone (tests, the scripted player, a desktop run as android or
// ios). It records every call, and answers as a channel SDK that says yes: every call succeeds, the getters give
// the values below, and what a real host reports later through a callback comes on the next frame: a channel login
// as a login event, a logout, the exit of a channel without its own, a completed share, the WeChat code. A test
// scripts other answers, failures and events.
class StandInHost final : public NativeHost {
public:
    static constexpr int64_t CHANNEL = 1;
    static constexpr int64_t LOGIC_CHANNEL = 0;
    static constexpr int64_t APP_ID = 1;
    static constexpr int64_t VERSION_CODE = 1;
    static constexpr std::string_view APP_NAME = "Ondavel";
    static constexpr std::string_view DEVICE_TOKEN = "stand-in-device-token";
    static constexpr std::string_view WECHAT_CODE = "stand-in-wechat-code";
    // The host events, by the numbers of the registered callbacks.
    static constexpr int64_t LOGIN_EVENT = 2;
    static constexpr int64_t LOGOUT_EVENT = 3;
    static constexpr int64_t DEFAULT_EXIT_EVENT = 6;
    static constexpr int64_t SHARE_EVENT = 8;

    StandInHost();
    ~StandInHost() override;

    std::optional<HostResult> call(const HostCall& call) override;

    // Calls of `method` give `result` from now on.
    void answer(std::string method, HostResult result);
    // Calls of `method` fail from now on.
    void fail(std::string method);
    // What the next channel logins report: a login result's JSON text, or nothing. A made-up player succeeds
    // unless told otherwise.
    void setLoginResult(std::optional<std::string> result) { _loginResult = std::move(result); }
    void setWechatCode(std::string code) { _wechatCode = std::move(code); }
    // Reports the event `type` with `value` on the next frame, through the callback registered for it.
    void report(int64_t type, std::optional<std::string> value);

    // Every call so far, oldest first.
    const std::vector<HostCall>& calls() const { return _calls; }
    int count(std::string_view method) const;
    // The latest call of `method`; none before the first.
    const HostCall* last(std::string_view method) const;
    bool hasCallback(int64_t type) const;

private:
    void react(const HostCall& call);
    void later(HostCallback callback, std::optional<std::string> value);

    Lifetime _lifetime;
    std::vector<HostCall> _calls;
    // None: the calls fail.
    std::map<std::string, std::optional<HostResult>, std::less<>> _answers;
    std::map<int64_t, HostCallback> _callbacks;
    std::optional<std::string> _loginResult;
    std::string _wechatCode{WECHAT_CODE};
};

}  // namespace ondavel
