#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ctrls/ctrl_base.h"
#include "app/ctrls/sdk/extra_data.h"
#include "app/ctrls/sdk/host_methods.h"
#include "app/ctrls/sdk/pay_params.h"
#include "app/ctrls/sdk/sdk_callback_type.h"
#include "app/models/login/sdk_login_params.h"
#include "engine/core/types.h"
#include "engine/platform/native_host.h"

namespace ondavel {

// The native bridge: the game's wrapper around the host application and the channel SDK behind it (Android, and
// the desktops, whose host fails every call; SdkIOSCtrl on iOS). It gives the channel's values, passes a completed
// channel login to the login, relays logout and exit, reports the role and offers payment, sharing, push and gift
// codes. A call that the host refuses is logged and gives nothing; the optional methods are called only when the
// host's list (HostMethods) names them.
class SdkCtrl : public CtrlBase {
public:
    static constexpr std::string_view KEY = "sdk";
    // Channels on which sharing is not open.
    static constexpr int NO_SHARE_CHANNEL_A = 22;
    static constexpr int NO_SHARE_CHANNEL_B = 38;
    static constexpr Size EXIT_BOX_SIZE{350, 200};
    static constexpr Size SHARE_ERROR_BOX_SIZE{350, 200};
    static constexpr std::string_view EXIT_BOX_NAME = "exitGame";

    // Registers a callback for each host event, then reads the optional-method list.
    SdkCtrl();
    ~SdkCtrl() override;

    // The host's result when the call succeeded; none, with one log line, when it failed.
    virtual std::optional<HostResult> call(HostCall call);
    bool isSupportMethod(std::string_view name) const { return _methods.has(name); }

    // The product id.
    virtual std::optional<int> getCurrChannel();
    // The channel id.
    virtual std::optional<int> getLogicChannel();
    std::optional<int> getAppID();
    // 0 when the host does not list it.
    virtual std::optional<int> getVersionCode();
    // Empty when the host does not list it.
    virtual std::optional<std::string> getAppName();
    // The base of both web APIs; only an iOS host could give one, and none does.
    std::optional<std::string> getAuthUrl() { return std::nullopt; }
    // The push token, when the host lists the method and gives one.
    std::optional<std::string> getDeviceToken();

    virtual void setUserId(int64_t userId);
    // Starts a channel login; its result comes as a login event. `customData` picks the kind ("QQ", "WX") on
    // channels that offer several.
    virtual void login(const std::optional<std::string>& customData = std::nullopt);
    void logout() { callWithout("logout"); }
    void switchLogin() { callWithout("switchLogin"); }
    void exit() { callWithout("exit"); }
    void showAccountCenter() { callWithout("showAccountCenter"); }
    virtual void pay(const PayParams& params);
    virtual void submitExtraData(const ExtraData& data);
    void postGiftCode(const std::string& code);
    virtual void installApk(const std::string& url);
    // `done` runs once the share completed, unless `owner` has gone or a later share took its place.
    virtual void shareToWechat(const std::string& url, const std::string& content, const Lifetime& owner,
                               std::function<void()> done);
    virtual void shareToFriend(const std::string& url, const std::string& content, const Lifetime& owner,
                               std::function<void()> done);
    void startPush() { callListed("startPush"); }
    void stopPush() { callListed("stopPush"); }
    virtual void addTags(const std::vector<std::string>& tags) { tagCall("addTags", tags); }
    virtual void removeTags(const std::vector<std::string>& tags) { tagCall("removeTags", tags); }
    virtual void addAlias(const std::string& alias) { aliasCall("addAlias", alias); }
    virtual void removeAlias(const std::string& alias) { aliasCall("removeAlias", alias); }
    // The client's own exit confirmation; one box however often it is asked for.
    void defaultExit();
    // The login event's value: a successful channel login goes on to the web login; anything else is dropped.
    void onLogin(const std::optional<std::string>& value);

protected:
    struct WithoutHostSetUp {};
    // Registers nothing and reads no list.
    explicit SdkCtrl(WithoutHostSetUp) {}

    // The host's integer or text result of a getter with that signature.
    std::optional<int> intCall(std::string_view method);
    std::optional<std::string> textCall(std::string_view method);
    void callWithout(std::string_view method);
    // Calls a method without arguments only when the host lists it.
    void callListed(std::string_view method);
    virtual void tagCall(std::string_view method, const std::vector<std::string>& tags);
    virtual void aliasCall(std::string_view method, const std::string& alias);
    void share(std::string_view method, const std::string& url, const std::string& content, const Lifetime& owner,
               std::function<void()> done);
    // The channel and app ids that a channel login result goes on with.
    virtual SdkLoginParams withIds(SdkLoginParams params);
    void keepShareCallback(const Lifetime& owner, std::function<void()> done);
    void onShare();

    HostMethods _methods;

private:
    void setCallback();
    void onEvent(SdkCallbackType type, const std::optional<std::string>& value);

    LifeToken _shareOwner;
    std::function<void()> _shareDone;
};

}  // namespace ondavel
