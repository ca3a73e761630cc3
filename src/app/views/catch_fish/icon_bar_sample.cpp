/*
 * Fills the models with sample state first, then registers two tabs that drive the bar through its
 * own menu and drawer calls. The tabs depend on their order, since the second starts from the menu
 * that the first left open.
 */
#include "app/views/catch_fish/icon_bar_sample.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/catch_fish/catch_extra_panel.h"
#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/icon_bar_view.h"
#include "app/views/catch_fish/menu_view.h"

namespace ondavel {

void iconBarSample(GalleryStage& stage) {
    // A session that already exists is kept as it is; a new one gets its protos registered before
    // the app takes it over.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ActivityModel& activity = ctrls().get<ActivityCtrl>().getModel();
    std::vector<ActivityTimeInfo> open;
    for (int id : {1, 11, 13, 14, 15, 16, 18, 19}) open.push_back({.activityId = id, .status = true});
    activity.setActivityTimeInfo(std::move(open));
    activity.setOnlineInfo({.onlineTimeLen = 25});
    // The activity icons and the countdown come with the bar's first tick.
    stage.setFirstShotAfter(1.2);
    stage.tab<IconBarView>("menu", [](IconBarView& view) {
        ctrls().get<RoleCtrl>().getModel().pushRedPoint({.name = "Mail", .status = true});
        view.bar().menu().showMenu();
    });
    stage.tab<IconBarView>("drawer", [](IconBarView& view) {
        // Shot after the menu's tab, on the same bar.
        view.bar().menu().hideMenu();
        view.bar().toggleMode();
        view.bar().drawer().slide();
    });
}

}  // namespace ondavel
