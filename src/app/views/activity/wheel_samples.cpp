/*
 * Prepares the gallery's pictures of the recharge wheel, the coupons and the treasure bowl. Most
 * samples open an activity's time window and return empty parameters, so the first picture shows
 * the window without a record. The tabs then set a record in the shared activity model, and the
 * open view redraws through its model events as it would after an answer. The recharge page is the
 * exception: its record is set beforehand.
 */
#include "app/views/activity/wheel_samples.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/activity/activity_recharge_disk.h"
#include "app/views/activity/coupon_prize_view.h"
#include "app/views/activity/coupon_view.h"
#include "app/views/activity/recharge_disk_view.h"
#include "app/views/activity/treasure_bowl_view.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 86400;

ActivityModel& model() {
    return ctrls().get<ActivityCtrl>().getModel();
}

// The gallery has no server: each window's own request fails, and the models hold what the sample put in them.
void makeSession() {
    // Several samples may run in one gallery, so a session that exists is kept.
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

// Makes the session first, then sets a time window that holds now: from two days ago to five days
// ahead. The list passed to the model names this one activity.
void openWindow(int activityId) {
    makeSession();
    const int64_t now = engine().clock().epochMillis() / 1000;
    model().setActivityTimeInfo(
        {{.activityId = activityId, .status = true, .sTime = now - 2 * DAY, .eTime = now + 5 * DAY}});
}

// Shared by the wheel's tab and the recharge page, so that both pictures show the same state.
RollInfo someRolls() {
    return {.rollNum = 2, .needCharge = 60'000, .getIds = {3, 1, 8}};
}

}  // namespace

RechargeDiskViewParams rechargeDiskSample(GalleryStage& stage) {
    openWindow(ActivityConst::ActivityIds::RECHARGE_DISK);
    stage.setFirstShotAfter(2);
    // The window draws the rolls when a record comes, as the server's answer would bring it.
    stage.tab<RechargeDiskView>("rolls", [](RechargeDiskView&) { model().setRollInfo(someRolls()); });
    stage.tab<RechargeDiskView>("finished", [](RechargeDiskView&) {
        // The ids are 1 to 12, each once, in mixed order: one for each of the wheel's SECTORS,
        // with no roll left.
        model().setRollInfo({.rollNum = 0, .needCharge = 0, .getIds = {3, 1, 8, 2, 5, 6, 7, 4, 9, 10, 11, 12}});
    });
    return {};
}

ActivityConfig rechargePageSample(GalleryStage&) {
    openWindow(ActivityConst::ActivityIds::RECHARGE_DISK);
    // Set before the page is built, unlike the wheel's record, which waits for a tab.
    model().setRollInfo(someRolls());
    const ActivityConfig* row = _C<ActivityConfig>().find(ActivityConst::ActivityIds::RECHARGE_DISK);
    // The row is returned by value, so it must be found before it is dereferenced.
    require(row != nullptr, "activity_config: the recharge wheel has no row");
    return *row;
}

CouponViewParams couponSample(GalleryStage& stage) {
    openWindow(ActivityConst::ActivityIds::COUPON);
    stage.setFirstShotAfter(2);
    // The record is set in the tab's callback, which leaves the first picture without it.
    stage.tab<CouponView>("board", [](CouponView&) {
        model().setCouponInfo({.cards = {{1, 1}, {2, 3}, {6, 1}, {7, 2}, {11, 4}},
                               .awardStates = {{1, 2}, {5, 1}, {2, 1}, {3, 1}, {4, 1}},
                               .leftTimes = 2,
                               .needCharge = 160'000});
    });
    return {};
}

// Needs a session but sets no time window, unlike the other samples here.
NoParams couponPrizeSample(GalleryStage& stage) {
    makeSession();
    stage.setFirstShotAfter(2);
    stage.tab<CouponPrizeView>("records", [](CouponPrizeView&) {
        // Fixed times, one day (86,400 seconds) apart, keep the dates the same at every run. Both
        // statuses occur twice.
        model().getCouponPrizesSuc({{.goodsName = "8000", .time = 1'520'258'607, .status = 2},
                                    {.goodsName = "16000", .time = 1'520'345'007, .status = 2},
                                    {.goodsName = "20000", .time = 1'520'431'407, .status = 1},
                                    {.goodsName = "Crit", .time = 1'520'517'807, .status = 1}});
    });
    return {};
}

BowlViewParams bowlSample(GalleryStage& stage) {
    openWindow(ActivityConst::ActivityIds::BOWL);
    stage.setFirstShotAfter(2);
    stage.tab<TreasureBowlView>("draws", [](TreasureBowlView&) {
        // After 3 draws the window reads row 4 for the least award, and a needCharge above 0 keeps
        // the recharge hint visible.
        model().setBowlInfo({.joinTimes = 3, .leftTimes = 1, .leftGold = 1'968'500, .needCharge = 200'000});
    });
    stage.tab<TreasureBowlView>("last", [](TreasureBowlView&) {
        // After 9 draws row 10 is read; the needCharge of 0 hides the hint.
        model().setBowlInfo({.joinTimes = 9, .leftTimes = 1, .leftGold = 1'260'000, .needCharge = 0});
    });
    return {};
}

}  // namespace ondavel
