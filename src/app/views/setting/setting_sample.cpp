/*
 * Puts the app into a logged-in state by hand: a session if there is none, then the login data and
 * a role with id, nickname and avatar. It also adds three stage tabs that switch the window to its
 * other pages, while the returned default parameters open the first view.
 */
#include "app/views/setting/setting_sample.h"

#include "app/app.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/setting/setting_view.h"

namespace ondavel {

SettingViewParams settingSample(GalleryStage& stage) {
    // A session that is already there is kept. A new one gets its protos registered before the app
    // takes ownership of it.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().get<LoginCtrl>().getModel().setAuthInfo({.accountName = "diver01"});
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(10001);
    role.setRoleInfo({.nickname = "Marlin", .avatar = 3});
    stage.tab<SettingView>("gift", [](SettingView& view) { view.selectTab(SettingConst::Tab::GIFT_CODE); });
    stage.tab<SettingView>("sound", [](SettingView& view) { view.selectTab(SettingConst::Tab::SOUND); });
    stage.tab<SettingView>("phone", [](SettingView& view) { view.selectTab(SettingConst::Tab::BIND_PHONE); });
    return {};
}

}  // namespace ondavel
