#include "app/views/activity/activity_sample.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/activity/activity_view.h"

namespace ondavel {

ActivityViewParams activitySample(GalleryStage& stage) {
    constexpr int FIRST_TASK = 1;
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().get<ActivityCtrl>().getModel().setDailyTasks(
        {.tasks = {{.taskId = FIRST_TASK, .state = ActivityConst::GotType::CAN_GET, .finishedCount = 1}}});
    stage.tab<ActivityView>("sign", [](ActivityView& view) { view.selectTab(1); });
    stage.tab<ActivityView>("task", [](ActivityView& view) { view.selectTab(2); });
    return {};
}

}  // namespace ondavel
