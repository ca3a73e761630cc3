/*
 * Prepares the two wishing-well windows for the gallery with fixed data in place of a server. Both
 * samples call makeCtrls first, which provides the session, the answering controller and a
 * treasure balance; the main window's sample also sets the activity's running time.
 */
#include "app/views/wishwell/wishwell_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/ctrls/wishwell_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

// In seconds, the unit of the activity times below.
constexpr int64_t DAY = 86400;

// Answers the well's requests as the server would, without one.
class SampleWishwellCtrl : public WishwellCtrl {
public:
    void getInfo() override {
        getModel().setInfo(
            {.leftAwardNum = 73'418,
             .maxAwardNum = 100'000,
             .displayInfo = {{3, 14}, {12, 71}, {13, 152}, {11, 309}, {6, 27}, {9, 40}, {15, 66}, {18, 93}}});
    }
    // The four times lie 86,400 seconds apart, so each record falls on a different day, and both
    // status values occur.
    void getGoodsRecords() override {
        getModel().setGoodsRecords({
            {.goodsName = "500000", .time = 1'520'258'607, .status = 1},
            {.goodsName = "大力神(1天)", .time = 1'520'345'007, .status = 2},
            {.goodsName = "30000", .time = 1'520'431'407, .status = 2},
            {.goodsName = "200000", .time = 1'520'517'807, .status = 1},
        });
    }
};

void makeCtrls() {
    // A session that is already there is kept, so the samples can run one after another.
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<WishwellCtrl>([] { return std::make_unique<SampleWishwellCtrl>(); });
    ctrls().get<RoleCtrl>().getModel().setTreasure(1280);
}

}  // namespace

NoParams wishwellSample(GalleryStage& stage) {
    makeCtrls();
    // The clock gives milliseconds; the division brings them to seconds.
    const int64_t now = engine().clock().epochMillis() / 1000;
    // Dated from the present, two days back to five days ahead, so the activity is running
    // whenever the sample is opened.
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::WISHWELL,
                                                                 .status = true,
                                                                 .sTime = now - 2 * DAY,
                                                                 .eTime = now + 5 * DAY}});
    stage.setFirstShotAfter(1.2);
    return {};
}

// The records come from the controller when the window asks for them, so only the controllers are
// set up here.
NoParams myWishwellSample(GalleryStage&) {
    makeCtrls();
    return {};
}

}  // namespace ondavel
