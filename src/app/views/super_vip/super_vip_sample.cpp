/*
 * Sets the stage for the service card and the member form with fixed data in place of a server's
 * answer. Both samples install a controller that writes the data straight into its model, so the
 * views run their usual code on it.
 */
#include "app/views/super_vip/super_vip_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/super_vip_ctrl.h"
#include "app/messages/message_catalogue.h"
#include "lib/session/session.h"

namespace ondavel {
namespace {

constexpr int32_t SAMPLE_ROLE_ID = 10086;

SuperVipData sampleData() {
    return {.vipInfo = VipServiceInfo{.qq = "800012345",
                                      .phone = "400-820-6688",
                                      .content = "<font color=#ffe08a>尊贵的超级VIP会员:</font><br/>"
                                                 "专属客服经理为您一对一服务:<br/>"
                                                 "· 充值、兑换问题优先处理;<br/>"
                                                 "· 生日当天送上专属礼包;<br/>"
                                                 "· 新活动、新炮台抢先体验。<br/>"
                                                 "<font color=#ffe08a>服务时间: 每天 9:00 - 24:00</font>"},
            .address = VipAddressInfo{.name = "林小鱼",
                                      .phone = "13800001111",
                                      .qq = "12345678",
                                      .gender = VipAddressInfo::FEMALE,
                                      .year = "1992",
                                      .month = "8",
                                      .day = "16"}};
}

// Answers as the service would, without one.
class SampleSuperVipCtrl : public SuperVipCtrl {
public:
    // The data is in the model by the time this returns, so a view must have its event hooked
    // before it calls.
    void getVipInfo() override { getModel().setVipData(sampleData()); }
};

void useSampleCtrl() {
    // The role's controllers, which the card reads, listen on a session.
    if (!app().hasSession()) {
        // An existing session is kept. A new one learns its messages before the app receives it.
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<SuperVipCtrl>([] { return std::make_unique<SampleSuperVipCtrl>(); });
}

}  // namespace

void superVipSample(GalleryStage&) {
    useSampleCtrl();
    // The card reads the role id once, while it is created, so a later change would not show on
    // it.
    ctrls().get<RoleCtrl>().getModel().setRoleId(SAMPLE_ROLE_ID);
}

void superVipConcatSample(GalleryStage&) {
    useSampleCtrl();
    // The form does not ask for data itself: it reads the saved address once on opening, so the
    // model has to be filled beforehand.
    ctrls().get<SuperVipCtrl>().getVipInfo();
}

}  // namespace ondavel
