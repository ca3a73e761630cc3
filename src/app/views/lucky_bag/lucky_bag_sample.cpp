/*
 * Stages the gallery's pictures of the bag window without a server. The sample function makes sure
 * a session exists, puts in a controller that fills the model itself, and sets the nickname and
 * the activity's times that the window reads. The tab callbacks then switch the list or change the
 * model for the further pictures.
 */
#include "app/views/lucky_bag/lucky_bag_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/lucky_bag_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/lucky_bag/lucky_bag_view.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 86400;

// Answers the window's request as the server would, without one.
class SampleLuckyBagCtrl : public LuckyBagCtrl {
public:
    // The view calls this at the end of its onCreate, when its listeners are registered.
    void getInfo() override {
        getModel().setInfo({
            .bagNum = 3,
            .sysRecords = {{"深海渔夫", "Crit(1 天)"},
                           {"<b>Hiu</b>", "100000"},
                           {"Nelayan", "500000"},
                           {"浪里白条", "50000"},
                           {"海鸥", "30000"},
                           {"Pelaut", "Crit(12小时)"}},
            .selfRecords = {{"Marlin", "70000"}, {"Marlin", "Crit(12小时)"}, {"Marlin", "20000"}},
        });
    }
};

}  // namespace

LuckyBagViewParams luckyBagSample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    // Set before this function or its callbacks ask for the controller.
    ctrls().setFactory<LuckyBagCtrl>([] { return std::make_unique<SampleLuckyBagCtrl>(); });
    ctrls().get<RoleCtrl>().getModel().getRoleInfo().nickname = "Marlin";
    // Milliseconds are cut to whole seconds. The activity starts two days back and ends five days
    // ahead, so it is running whatever day the picture is taken.
    const int64_t now = engine().clock().epochMillis() / 1000;
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::LUCKY_BAG,
                                                                 .status = true,
                                                                 .sTime = now - 2 * DAY,
                                                                 .eTime = now + 5 * DAY}});
    stage.setFirstShotAfter(1.2);
    stage.tab<LuckyBagView>("mine", [](LuckyBagView& view) { view.selectTab(LuckyBagView::SELF); });
    stage.tab<LuckyBagView>("empty", [](LuckyBagView&) {
        LuckyBagModel& model = ctrls().get<LuckyBagCtrl>().getModel();
        // Zero is below both limits in showBags, 1 and 10, so both cost panels appear.
        model.setBagNum(0);
        model.addRecord({"Bintang", "20000"});
    });
    return {};
}

}  // namespace ondavel
