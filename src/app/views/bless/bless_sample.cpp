/*
 * Prepares the gallery's pictures of the two blessing windows. The board gets a controller that
 * answers getInfo() from fixed data, along with a treasure balance and a running activity. The
 * prize list keeps the ordinary controller, and its records are written straight into the model
 * once the view exists.
 */
#include "app/views/bless/bless_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/bless_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/models/activity/activity_const.h"
#include "app/views/bless/bless_awards.h"
#include "app/views/bless/blessing_view.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

constexpr int64_t DAY = 86400;
// The board's two extra pictures select these prizes, so both ids must also occur in the list
// getInfo() sets.
constexpr int FULL_PRIZE = 5;
constexpr int LUCKY_PRIZE = 2;

// Answers the board's question as the server would, without one.
class SampleBlessCtrl : public BlessCtrl {
public:
    void getInfo() override {
        // Each pair is a prize id and its luck. The amounts differ to show several stages: 12838,
        // 333333, 18518 and the full value.
        getModel().setInfo({{1, 1834 * 7}, {LUCKY_PRIZE, 37037 * 9}, {3, 18518}, {FULL_PRIZE, BlessModel::FULL_LUCK}});
    }
};

void makeSession() {
    // Both samples call this, and a session that is already there is left in place.
    if (app().hasSession()) return;
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app().setSession(std::move(session));
}

}  // namespace

BlessingViewParams blessingSample(GalleryStage& stage) {
    makeSession();
    // The factory is registered before the board is shown, so that the board's request reaches the
    // sample controller.
    ctrls().setFactory<BlessCtrl>([] { return std::make_unique<SampleBlessCtrl>(); });
    ctrls().get<RoleCtrl>().getModel().setTreasure(860);
    const int64_t now = engine().clock().epochMillis() / 1000;
    // The times are counted from the current clock in seconds, two days back and five ahead, so
    // the activity is running whenever the gallery is started.
    ctrls().get<ActivityCtrl>().getModel().setActivityTimeInfo({{.activityId = ActivityConst::ActivityIds::BLESSING,
                                                                 .status = true,
                                                                 .sTime = now - 2 * DAY,
                                                                 .eTime = now + 5 * DAY}});
    stage.setFirstShotAfter(1.2);
    stage.tab<BlessingView>("full", [](BlessingView& view) { view.select(FULL_PRIZE); });
    stage.tab<BlessingView>("luck", [](BlessingView& view) { view.select(LUCKY_PRIZE); });
    return {};
}

NoParams blessAwardsSample(GalleryStage& stage) {
    makeSession();
    // The gallery has no server: the window's own request fails with a tip, which is gone by the first picture.
    stage.setFirstShotAfter(2);
    // The records are set from the tab's callback, when the view has already subscribed. They lie
    // one day apart and cover the statuses 2, 1 and 0.
    stage.tab<BlessAwards>("records", [](BlessAwards&) {
        ctrls().get<BlessCtrl>().getModel().setBlessAwards({
            {.goodsName = "250000 Coin", .time = 1'520'258'607, .status = 2},
            {.goodsName = "Energi", .time = 1'520'345'007, .status = 2},
            {.goodsName = "100000 Voucher Tokoria", .time = 1'520'431'407, .status = 1},
            {.goodsName = "500000 Coin", .time = 1'520'517'807, .status = 0},
        });
    });
    return {};
}

}  // namespace ondavel
