// Sharing the game through the host, and the share award that the game server pays for it.
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/sdk_ctrl.h"
#include "app/messages/m_activity.h"
#include "app/views/view_mgr.h"
#include "engine/engine.h"
#include "proto/activity.pb.h"

namespace ondavel {

// An empty result does not tell of failure alone: it is also the answer where no host is asked, as
// on desktop after the share was reported.
std::optional<HostResult> ActivityCtrl::goToShare(int type) {
    switch (engine().platform()) {
        case Platform::android:
            // The host calls back after a completed share of the second kind only; the first reports nothing.
            if (type == 1)
                return ctrls().get<SdkCtrl>().call(
                    {.method = "shareToFriend", .args = {HostCallback(lifetime(), [](const auto&) {})}});
            if (type == 2)
                return ctrls().get<SdkCtrl>().call(
                    {.method = "shareToWechat",
                     .args = {HostCallback(lifetime(), [this](const auto&) { shareSuccess(); })}});
            return std::nullopt;
        case Platform::ios: return std::nullopt;
        default:
            // There is no host to wait for: kind 2 is reported as shared at once, kind 1 does
            // nothing.
            if (type == 2) shareSuccess();
            return std::nullopt;
    }
}

void ActivityCtrl::shareSuccess() {
    request(M_Activity::shareSuccess, [](const RequestResult<activity::AwardItem>& result) {
        if (!result.ok()) return viewMgr().showErrorMsg(result.errorCode);
        // A granted share may pay nothing: amount 0 or a missing body ends here without a popup,
        // amount 5 shows one.
        if (!result.data || result.data->amount() <= 0) return;
        viewMgr().showAwards({.awards = {{.goodsId = result.data->goods_id(), .amount = result.data->amount()}}});
    });
}

void ActivityCtrl::getShareInfo(int type) {
    // `type` is not sent; it only picks the host call once the answer is in.
    request({.method = "getShareInfo"}, [this, type](const nlohmann::json& data) {
        // The object test must come first, since value() throws on JSON of another kind. A missing
        // isOpen counts as closed.
        if (!data.is_object() || !data.value("isOpen", false)) return viewMgr().showTip({.text = _T("FUNC_NOT_OPEN")});
        const std::string url = data.value("url", "");
        const std::string content = data.value("content", "");
        // Reports the share for both kinds, where goToShare on Android does so for the second
        // only.
        auto done = [this] {
            viewMgr().showTip({.text = _T("SHARE_SUCCESS")});
            shareSuccess();
        };
        SdkCtrl& sdk = ctrls().get<SdkCtrl>();
        if (type == 1)
            sdk.shareToFriend(url, content, lifetime(), done);
        else if (type == 2)
            sdk.shareToWechat(url, content, lifetime(), done);
    });
}

}  // namespace ondavel
