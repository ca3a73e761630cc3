/*
 * Stages the seven-day window with a controller whose getInfo() fills the model itself.
 * sevenDaySample() puts a session in place if none exists, then swaps the controller's factory, so
 * the request the window makes while it is created is answered with three made-up days.
 */
#include "app/views/seven_day/seven_day_sample.h"

#include <memory>

#include "app/app.h"
#include "app/ctrls/seven_day_ctrl.h"
#include "app/gallery/gallery_stage.h"
#include "app/messages/message_catalogue.h"
#include "app/views/seven_day/seven_day_view.h"
#include "proto/seven_day.pb.h"

namespace ondavel {
namespace {

using Login = SevenDayModel::LoginAwardState;
using Charge = SevenDayModel::ChargeAwardState;

void addDay(seven_day::SevenDayInfo& info, int day, Login login, Charge charge, int64_t money) {
    seven_day::SevenDayRecord& record = *info.add_list();
    record.set_index(day);
    record.set_login_award(static_cast<int32_t>(login));
    record.set_charge_award(static_cast<int32_t>(charge));
    record.set_charge_money(money);
}

// Answers as the server would, without one.
class SampleSevenDayCtrl : public SevenDayCtrl {
public:
    void getInfo() override {
        seven_day::SevenDayInfo info;
        // 5 h 23 min 41 s, which is 19421 seconds.
        info.set_left_sec(5 * 3600 + 23 * 60 + 41);
        addDay(info, 1, Login::GOT, Charge::GOT, 10);
        addDay(info, 2, Login::GOT, Charge::TIME_OUT, 0);
        addDay(info, 3, Login::GET, Charge::CAN_NOT, 30);
        getModel().setInfo(info);
    }
};

}  // namespace

NoParams sevenDaySample(GalleryStage& stage) {
    if (!app().hasSession()) {
        auto session = std::make_unique<Session>();
        session->registerAllProtos("pb/", catalogue());
        app().setSession(std::move(session));
    }
    ctrls().setFactory<SevenDayCtrl>([] { return std::make_unique<SampleSevenDayCtrl>(); });
    // touchDay() takes the same path as a finger, so day 1 must not lie beyond the model's current
    // day, or a tip appears instead of its awards.
    stage.tab<SevenDayView>("first", [](SevenDayView& view) { view.touchDay(1); });
    return {};
}

}  // namespace ondavel
