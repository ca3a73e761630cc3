/*
 * Prepares the data behind the gallery's pictures of the recharge, gift, share, info and
 * boss-record windows. Each sample runs before its view, sets up what that view will look up, and
 * returns the view's parameters if it takes some. Where a view asks its controller for a record, a
 * sample controller is put in first and answers straight into its own model. Further pictures are
 * registered as tabs, whose callbacks act on the view they are given.
 */
#include "app/views/activity/welfare_samples.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/boss_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/activity/activity_boss_record.h"
#include "app/views/recharge_activity/recharge_activity_view.h"
#include "config/return_award_config.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

// Seconds in a day; the sample times are in seconds as well.
constexpr int64_t DAY = 86400;
constexpr int RICHEST_GIFT = 11;

using ActivityConst::Status::CAN_RECEIVE;
using ActivityConst::Status::HAVE_RECEIVE;
using ActivityConst::Status::NOT_RECEIVE;

// Can be called by every sample: a session already there is kept. The protos are registered before
// the session is handed to the app.
void makeSession() {
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

// Answers the recharge pages' asks as the server would, without one.
class SampleActivityCtrl : public ActivityCtrl {
public:
    // The answer is set within the call itself, so a listener must be registered before the ask.
    // The six states hold two claimed, one claimable and three unreached.
    void getDailyRechargeInfo() override {
        getModel().setDailyRechargeInfo(
            {.status = {HAVE_RECEIVE, HAVE_RECEIVE, CAN_RECEIVE, NOT_RECEIVE, NOT_RECEIVE, NOT_RECEIVE},
             .price = 368'000});
    }
    void getRoundRechargeInfo() override {
        getModel().setRoundRechargeInfo(
            {.status = {CAN_RECEIVE, NOT_RECEIVE, NOT_RECEIVE, NOT_RECEIVE, NOT_RECEIVE, NOT_RECEIVE},
             .price = 368'000});
    }
};

// Answers the records' asks with a few of everyone's boss prizes and two of the player's own.
class SampleBossCtrl : public BossCtrl {
public:
    void getKillInfo() override {
        // The clock gives milliseconds, the records hold seconds. Times are counted back from now,
        // so the records keep the same age whenever the pictures are taken.
        const int64_t now = engine().clock().epochMillis() / 1000;
        getModel().setKillInfo({{.time = now - 3600, .nickname = "深海渔夫", .prizeId = 1},
                                {.time = now - DAY, .nickname = "Nelayan", .prizeId = 3},
                                {.time = now - 2 * DAY, .nickname = "浪里白条", .prizeId = 2},
                                {.time = now - 3 * DAY, .nickname = "<b>Hiu</b>", .prizeId = 5}});
    }
    void getMyKillInfo() override {
        const int64_t now = engine().clock().epochMillis() / 1000;
        getModel().setMyKillInfo({{.prizeId = 3, .time = now - DAY, .state = MyBossKillRecord::State::DOING},
                                  {.prizeId = 1, .time = now - 5 * DAY, .state = MyBossKillRecord::State::FINISHED}});
    }
};

// Puts `Sample` in place of the live controller of `C`, which is reset first.
template <class C, class Sample>
void standIn() {
    // The new factory has to be set before the old controller is cleared, so that the next get
    // builds a Sample. With no controller built yet there is nothing to reset, and the factory is
    // enough.
    ctrls().setFactory<C>([] { return std::make_unique<Sample>(); });
    if (ctrls().has<C>()) {
        ctrls().get<C>().reset();
        ctrls().clear<C>();
    }
}

}  // namespace

// Nothing is prepared here, neither a session nor model data.
void firstRechargeSample(GalleryStage&) {}

BackGiftViewParams backGiftSample(GalleryStage&) {
    // If the table lacks the row, the view gets a default-constructed gift instead of a null
    // dereference here.
    const ReturnAwardConfig* gift = _C<ReturnAwardConfig>().find(RICHEST_GIFT);
    return {.config = gift ? *gift : ReturnAwardConfig{}};
}

void shareSample(GalleryStage&) {
    makeSession();
}

void rechargeActivitySample(GalleryStage& stage) {
    makeSession();
    // The exchange comes before the time windows are set; windows given to the earlier controller
    // would not be in the model of the new one.
    standIn<ActivityCtrl, SampleActivityCtrl>();
    const int64_t now = engine().clock().epochMillis() / 1000;
    // Both windows began a day ago and end in five days, so now lies inside them.
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo(
        {{.activityId = 1, .status = true, .sTime = now - DAY, .eTime = now + 5 * DAY},
         {.activityId = 2, .status = true, .sTime = now - DAY, .eTime = now + 5 * DAY}});
    stage.setFirstShotAfter(1.2);
    stage.tab<RechargeActivity>("cumulate", [](RechargeActivity& view) { view.selectTab(1); });
}

ActivityPagePreviewParams activityPagesSample(GalleryStage& stage) {
    makeSession();
    const int64_t now = engine().clock().epochMillis() / 1000;
    std::vector<ActivityTimeInfo> windows;
    // Walks the ids as one unbroken run, so it relies on RECHARGE_DISK being the lowest and
    // BLESSING the highest of those needed. An id outside that run gets no window.
    for (int id = ActivityConst::ActivityIds::RECHARGE_DISK; id <= ActivityConst::ActivityIds::BLESSING; ++id)
        windows.push_back({.activityId = id, .status = true, .sTime = now - 2 * DAY, .eTime = now + 12 * DAY});
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo(windows);
    const std::pair<const char*, int> others[] = {
        {"arena", ActivityConst::ActivityIds::ARENA_RANK}, {"bag", ActivityConst::ActivityIds::GOLD_BAG},
        {"boss", ActivityConst::ActivityIds::BOSS_COMING}, {"share", ActivityConst::ActivityIds::DAY_SHARE},
        {"fruit", ActivityConst::ActivityIds::FRUIT},      {"red_packets", ActivityConst::ActivityIds::RED_PACKET},
    };
    for (const auto& [name, id] : others)
        stage.tab<ActivityPagePreview>(name, [id = id](ActivityPagePreview& view) { view.showActivity(id); });
    // The phone binding is the view's own parameter and needs no tab; the others are reached
    // through showActivity.
    return {.activityId = ActivityConst::ActivityIds::BIND_PHONE};
}

void bossRecordSample(GalleryStage& stage) {
    makeSession();
    // Done before the view exists, so that the view's requests already go to the sample
    // controller.
    standIn<BossCtrl, SampleBossCtrl>();
    stage.tab<ActivityBossRecord>("mine", [](ActivityBossRecord& view) { view.selectTab(ActivityBossRecord::MINE); });
}

}  // namespace ondavel
