/*
 * Sets up gallery scenes for the crazy box's two windows without a server. Both samples first open
 * the activity's time window and then put a ready-made state into the crazy box model; the board's
 * sample does so once per tab.
 */
#include "app/views/crazy_box/crazy_box_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/crazy_box_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/crazy_box/crazy_box_reward_view.h"
#include "app/views/crazy_box/crazy_box_view.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 86400;

CrazyBoxModel& model() {
    return ctrls().get<CrazyBoxCtrl>().getModel();
}

// The gallery has no server: the board's own request fails, and the model holds what the sample put in it.
void makeSession() {
    // A session that is already there is kept, so opening a second sample does not replace it.
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

void openWindow() {
    // The session is in place before the first controller is asked for.
    makeSession();
    // The activity's times are in seconds and the clock gives milliseconds. The window runs from
    // two days ago to five days ahead, so the present lies inside it.
    const int64_t now = engine().clock().epochMillis() / 1000;
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::CRAZY_BOX,
                                                                 .status = true,
                                                                 .sTime = now - 2 * DAY,
                                                                 .eTime = now + 5 * DAY}});
}

}  // namespace

NoParams crazyBoxSample(GalleryStage& stage) {
    openWindow();
    stage.setFirstShotAfter(1);
    // The tabs ignore the view they are handed and change the model instead.
    stage.tab<CrazyBoxView>("face_up",
                            [](CrazyBoxView&) { model().setInfo({.cycle = 1, .leftTimes = 2, .chargeNum = 100'000}); });
    // The two lists have the same length: four opened positions and four prize ids. The other
    // eight boxes remain to be opened.
    stage.tab<CrazyBoxView>("partly_open", [](CrazyBoxView&) {
        model().setInfo({.cycle = 2,
                         .positionIds = {3, 7, 8, 12},
                         .boxInfos = {13, 24, 16, 19},
                         .leftTimes = 1,
                         .chargeNum = 10'590'000});
    });
    // The lists leave out position 12 and prize 10, so one box and one chance remain.
    stage.tab<CrazyBoxView>("last_box", [](CrazyBoxView&) {
        model().setInfo({.cycle = 1,
                         .positionIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                         .boxInfos = {4, 1, 9, 2, 12, 6, 3, 11, 5, 8, 7},
                         .leftTimes = 1,
                         .chargeNum = 10'000'000});
    });
    return {};
}

NoParams crazyBoxRewardSample(GalleryStage&) {
    openWindow();
    model().setInfo({.cycle = 1, .leftTimes = 2, .chargeNum = 100'000});
    return {};
}

}  // namespace ondavel
