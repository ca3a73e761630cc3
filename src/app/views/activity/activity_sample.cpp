/*
 * Prepares the activity centre for the gallery with fixed data in place of server answers. The
 * session and the controller factory come first, then the model is filled, and last the stage gets
 * one tab for signing in and one for tasks. The returned parameters keep their defaults.
 */
#include "app/views/activity/activity_sample.h"

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/activity/activity_view.h"

namespace ondavel {
namespace {

// The pages' own requests, answered by the sample's state as it stands.
class SampleActivityCtrl : public ActivityCtrl {
public:
    // Left empty, so that a page asking for its data leaves the state set below untouched.
    void getSignInfo() override {}
    void getSignDiskInfo() override {}
};

}  // namespace

ActivityViewParams activitySample(GalleryStage& stage) {
    using namespace ActivityConst;
    // A session already present is kept and its messages are not registered again.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    // Must come before the get below, so that the model filled here belongs to the sample
    // controller.
    ctrls().setFactory<ActivityCtrl>([] { return std::make_unique<SampleActivityCtrl>(); });
    ActivityModel& model = ctrls().get<ActivityCtrl>().getModel();
    model.setActivityTimeInfo({{.activityId = ActivityIds::MONTH_SIGN, .status = true}});
    model.setSignDiskInfo(
        {.signDaysNum = 7,
         .isSigned = false,
         .totalInfos = {Status::HAVE_RECEIVE, Status::CAN_RECEIVE, Status::NOT_RECEIVE, Status::NOT_RECEIVE}});
    // curIndex counts from 1: 4 is the fourth day, the one in state SIGN. Before it stand two
    // signed days and one to make up, after it three that are not yet due.
    model.setSignInfo(
        {.dayList = {DaySignState::SIGNED, DaySignState::MEND_SIGN, DaySignState::SIGNED, DaySignState::SIGN,
                     DaySignState::TIME_NOT_YET, DaySignState::TIME_NOT_YET, DaySignState::TIME_NOT_YET},
         .curIndex = 4,
         .weekJoinNum = 3,
         .weekList = {WeekSignState::GET, WeekSignState::CANNOT_GET, WeekSignState::CANNOT_GET}});
    // Two tasks in each of three states, in mixed order.
    model.setDailyTasks({.tasks = {{.taskId = 1001, .state = GotType::CANNT_GET, .finishedCount = 1200},
                                   {.taskId = 1003, .state = GotType::CAN_GET, .finishedCount = 10},
                                   {.taskId = 1002, .state = GotType::GOT, .finishedCount = 1},
                                   {.taskId = 1007, .state = GotType::CANNT_GET, .finishedCount = 0},
                                   {.taskId = 1015, .state = GotType::GOT, .finishedCount = 1},
                                   {.taskId = 1022, .state = GotType::CAN_GET, .finishedCount = 30}}});
    stage.tab<ActivityView>("sign", [](ActivityView& view) { view.selectTab(1); });
    stage.tab<ActivityView>("task", [](ActivityView& view) { view.selectTab(2); });
    return {};
}

}  // namespace ondavel
