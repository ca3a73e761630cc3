#include "app/views/lottery/lottery_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/lottery_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/lottery/lottery_view.h"
#include "engine/engine.h"

namespace ondavel {

namespace {
constexpr int64_t DAY = 86400;
}  // namespace

LotteryViewParams lotterySample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    const int64_t now = engine().clock().epochMillis() / 1000;
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::HUNT,
                                                                 .status = true,
                                                                 .sTime = now - 2 * DAY,
                                                                 .eTime = now + 5 * DAY}});
    ctrls().get<RoleCtrl>().getModel().setTreasure(1280);
    ctrls().get<LotteryCtrl>().getModel().setInfo({
        .totalAward = 3'865'000,
        .sysRecords = {{"深海渔夫", "Amarah(1 天)"},
                       {"<font color=#ff0000>Hiu</font><br/>", "100000"},
                       {"Nelayan", "200000"},
                       {"浪里白条", "50000"},
                       {"海鸥", "30000"}},
        .selfRecords = {{"Marlin", "70000"}, {"Marlin", "Amarah(12小时)"}, {"Marlin", "30000"}},
    });
    stage.setFirstShotAfter(1.2);
    stage.tab<LotteryView>("mine", [](LotteryView& view) { view.selectTab(LotteryView::MINE); });
    return {};
}

}  // namespace ondavel
