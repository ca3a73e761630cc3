#pragma once

#include <cstdint>
#include <memory>

#include "app/models/model_base.h"

namespace seven_day {
class SevenDayInfo;
class SevenDayRecord;
}  // namespace seven_day

namespace ondavel {

// The seven-day awards: a login award and a recharge award for each day reached so far.
class SevenDayModel : public ModelBase {
public:
    enum class LoginAwardState : int32_t { GET = 1, GOT = 2 };
    enum class ChargeAwardState : int32_t { CAN_NOT = 1, GET = 2, GOT = 3, TIME_OUT = 4 };

    static constexpr ModelEvent<> EVENT_GET_INFO{"EVENT_GET_INFO"};
    // The seven-day icon is to go: the icon bar lays itself out again.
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
    // The event publishes no red point.
    void checkRedPoint() const {}

private:
    std::unique_ptr<seven_day::SevenDayInfo> _info;
};

}  // namespace ondavel
