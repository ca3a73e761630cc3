/*
 * Prepares made-up data for showing the lottery board and its ranking without a server. Each
 * sample function first calls makeCtrls, which puts a controller that fills its model directly in
 * place of the real one and sets up the player. The views then send their usual requests and find
 * the answers in the model.
 */
#include "app/views/lottery/lottery_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/lottery_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/lottery/lottery_rank_view.h"
#include "app/views/lottery/lottery_view.h"
#include "engine/engine.h"

namespace ondavel {

namespace {

// In seconds, like the activity times below.
constexpr int64_t DAY = 86400;
// Used both for the role model and for one ranking entry; the ranking view finds the player's row
// by this equality.
constexpr int32_t OWN_ROLE = 10001;

// Answers the board's and the ranking's requests as the server would, without one.
class SampleLotteryCtrl : public LotteryCtrl {
public:
    void getInfo() override {
        // Some names are Chinese, some Latin, and one carries markup, which the board has to show
        // as plain text.
        getModel().setInfo({
            .totalAward = 3'865'000,
            .sysRecords = {{"深海渔夫", "Amarah(1 天)"},
                           {"<font color=#ff0000>Hiu</font><br/>", "100000"},
                           {"Nelayan", "200000"},
                           {"浪里白条", "50000"},
                           {"海鸥", "30000"}},
            .selfRecords = {{"Marlin", "70000"}, {"Marlin", "Amarah(12小时)"}, {"Marlin", "30000"}},
        });
    }
    void getRank() override {
        const char* names[] = {"深海渔夫", "Nelayan",  "浪里白条", "Marlin", "<b>Hiu</b>", "海鸥",
                               "Pelaut",   "珊瑚船长", "Ombak",    "潮汐",   "Bintang",    "小丑鱼"};
        std::vector<LotteryRankItem> items;
        int32_t hunts = 960;
        for (size_t i = 0; i < std::size(names); ++i) {
            // Index 3 is the player; the others get 20001 plus their index, so no id repeats and
            // none equals the player's.
            items.push_back({.roleId = i == 3 ? OWN_ROLE : 20001 + static_cast<int32_t>(i),
                             .nickname = names[i],
                             .joinTimes = hunts,
                             .award = 4'000'000 / static_cast<int64_t>(i + 2)});
            hunts -= 70;
        }
        getModel().setRankInfo(items);
    }
};

void makeSession() {
    // Both samples come through here; a session that exists already is kept, with whatever it
    // holds.
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

void makeCtrls() {
    makeSession();
    // The factory is set before the views are opened, so their request for LotteryCtrl can reach
    // the sample one.
    ctrls().setFactory<LotteryCtrl>([] { return std::make_unique<SampleLotteryCtrl>(); });
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    role.setRoleId(OWN_ROLE);
    role.getRoleInfo().nickname = "Marlin";
    role.setTreasure(1280);
}

}  // namespace

LotteryViewParams lotterySample(GalleryStage& stage) {
    makeCtrls();
    // The clock gives milliseconds, the activity window is in seconds. Placing the window around
    // the present keeps the event under way whenever the sample is opened.
    const int64_t now = engine().clock().epochMillis() / 1000;
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::HUNT,
                                                                 .status = true,
                                                                 .sTime = now - 2 * DAY,
                                                                 .eTime = now + 5 * DAY}});
    stage.setFirstShotAfter(1.2);
    stage.tab<LotteryView>("mine", [](LotteryView& view) { view.selectTab(LotteryView::MINE); });
    return {};
}

LotteryRankViewParams lotteryRankSample(GalleryStage&) {
    makeCtrls();
    return {};
}

}  // namespace ondavel
