#pragma once

#include "app/ctrls/sdk_ctrl.h"

namespace ondavel {

// The native bridge on iOS: the host app controller takes one table of named arguments, the bridge registers no
// callback, and its optional-method list stays empty (its set-up is never run), so every listed-only call does
// nothing.
class SdkIOSCtrl final : public SdkCtrl {
public:
    SdkIOSCtrl();

    // Passes `call` on with its arguments named; the signature is dropped.
    std::optional<HostResult> call(HostCall call) override;
    // iOS has no numbered logic channel (its channel is the name "fish"): the settings' channel id stays.
    std::optional<int> getLogicChannel() override { return std::nullopt; }
    // Asked of the host without looking at the list.
    std::optional<int> getVersionCode() override;
    std::optional<std::string> getAppName() override;
    // Nothing: the iOS host takes no user id.
    void setUserId(int64_t) override {}
    // With the channel parameters that the host was never given: an empty table.
    void login(const std::optional<std::string>& customData = std::nullopt) override;
    // Every field named, the price in yuan.
    void pay(const PayParams& params) override;
    void submitExtraData(const ExtraData& data) override;
    // Not offered.
    void installApk(const std::string&) override {}
    void shareToWechat(const std::string& url, const std::string& content, const Lifetime& owner,
                       std::function<void()> done) override;
    void shareToFriend(const std::string& url, const std::string& content, const Lifetime& owner,
                       std::function<void()> done) override;

protected:
    void tagCall(std::string_view method, const std::vector<std::string>& tags) override;
    void aliasCall(std::string_view method, const std::string& alias) override;
    // The channel id alone.
    SdkLoginParams withIds(SdkLoginParams params) override;

private:
    void shareNamed(std::string_view method, const std::string& url, const std::string& content, const Lifetime& owner,
                    std::function<void()> done);
};

}  // namespace ondavel
