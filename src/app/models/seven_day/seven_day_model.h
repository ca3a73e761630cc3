#pragma once

#include <cstdint>
#include <memory>

#include "app/models/model_base.h"

namespace seven_day {
class SevenDayInfo;
class SevenDayRecord;
}  // namespace seven_day

namespace ondavel {

struct GoodsAward;

// The seven-day awards: a login award and a recharge award for each day reached so far. Filled by every answer to
// the info request (login, day rollover, the window's opening); between answers only claims, recharges and the end
// of the window's countdown change it.
class SevenDayModel : public ModelBase {
public:
    enum class LoginAwardState : int32_t { GET = 1, GOT = 2 };
    enum class ChargeAwardState : int32_t { CAN_NOT = 1, GET = 2, GOT = 3, TIME_OUT = 4 };
    static constexpr int DAYS = 7;

    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    // A claim went through; its award is shown.
    static constexpr ModelEvent<> EVENT_GET_AWARD_SUC{"EVENT_GET_AWARD_SUC"};
    // Whether every award is settled may have changed: the icon bar lays itself out again (see isGotAllAwards).
    static constexpr ModelEvent<> EVENT_HIDE_ICON{"EVENT_HIDE_ICON"};

    SevenDayModel();
    ~SevenDayModel() override;

    // Keeps the whole reply and tells the listeners.
    void setInfo(const seven_day::SevenDayInfo& info);
    // Null until the first reply.
    const seven_day::SevenDayInfo* getInfo() const { return _info.get(); }
    int32_t getLeftSec() const;
    // The current day: the number of days reached; 0 before the first reply.
    int getCurDay() const;
    // The record of `day` (from 1); null when that day is not reached.
    const seven_day::SevenDayRecord* getDayInfo(int day) const;
    // The role's recharge total rose by `chargeNum`: it counts toward the current day, whose recharge award becomes
    // claimable once the day's amount is reached. Ignored until the first reply.
    void checkRechargeAward(int64_t chargeNum);
    // The current day's recharge time ran out: its award expires, unless it was claimed already.
    void setRechargeAwardTimeOut();
    // The server took the claim of `day`'s login or recharge award: it is claimed, and its award is shown. The gold
    // itself comes by the server's balance push.
    void getLoginAwardSuc(int day);
    void getChargeAwardSuc(int day);
    // Every day of the seven has its login award claimed and its recharge award claimed or expired; false before
    // the first reply.
    bool isGotAllAwards() const;
    void checkIcon() { dispatchEvent(EVENT_HIDE_ICON); }
    // The event publishes no red point.
    void checkRedPoint() const {}

    // The single-award popup for goods, the cannon popup for a cannon.
    static void showAward(const GoodsAward& award);

private:
    seven_day::SevenDayRecord* mutableDay(int day);

    std::unique_ptr<seven_day::SevenDayInfo> _info;
};

}  // namespace ondavel
