#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/activity/activity_red_point.h"
#include "app/models/activity/activity_time_info.h"
#include "app/models/award_item.h"
#include "app/models/model_base.h"
#include "app/utils/local_time.h"
#include "engine/core/scheduler.h"

namespace ondavel {

class RoleModel;

// The state of the activities and welfare features: the server's activity time windows with the open test that the
// whole client reads, a tick every second with its day rollover, the red points of the activity centre, the
// first-charge flag, and the texts of dates and times left. Every time but the boss hours is taken on the server's
// clock: the device clock less the offset measured at login, seen in the device's time zone.
class ActivityModel : public ModelBase {
public:
    // Each first-charge flag change, also to the same value.
    static constexpr ModelEvent<> EVENT_UPDATE_FIRST_ICON{"EVENT_UPDATE_FIRST_ICON"};
    // The activity centre's own red points.
    static constexpr ModelEvent<ActivityRedPoint> EVENT_UPDATE_RED_POINT{"EVENT_UPDATE_RED_POINT"};

    // Takes the server-time offset and the date of now, and starts the tick.
    ActivityModel();

    // The server's windows, in the order it sent them; each is worked out at once. Readers poll: no event.
    void setActivityTimeInfo(std::vector<ActivityTimeInfo> list);
    // One window changed: the first entry of its id takes the new switch and bounds. An id that is not listed is
    // ignored.
    void updateActivityTimeInfo(const ActivityTimeInfo& info);
    // The first window of `id`, or none.
    const ActivityTimeInfo* getTimeInfoById(int id) const;
    // The first window of `id` is switched on and now lies inside it; false for an id not listed.
    bool isOpen(int id) const;

    std::string replaceContentTime(std::string_view content, int id) const;
    std::string formatYNTime(int64_t sTime, int64_t eTime) const;
    std::string formatCNLeftTime(double seconds) const;

    // The HUD's "Activity" red point: a daily task to claim or a sign-in draw waiting.
    void checkRedPoint();
    // The centre's welfare tab: the same condition.
    void checkTypeRedPoint();
    // The centre's phone-binding red point, lit while no phone is bound; then the welfare tab and "Activity".
    void checkBindRedPoint();

    void setFirstCharge(bool charged);
    // False until the server says.
    bool isFirstCharge() const { return _isFirstCharge; }
    // The phone-binding award of the activity table, to show in the award popup (the gold comes by push).
    AwardItem getBindPhoneAward() const;
    // During the boss-prize hours of the activity table, by the device's own clock, unless switched off.
    bool checkBossActivity() const;

    // Now, on the server's clock.
    double now() const;
    // Stops the tick.
    void reset();

private:
    void onUpdate();
    void recompute();
    bool checkRolloverDay();
    bool redPointStatus() const;
    RoleModel& roleModel() const;

    std::vector<ActivityTimeInfo> _activityTimeList;
    bool _isFirstCharge = false;
    double _diffTimeToServer = 0;
    LocalTime _curDate;
    TimerId _tick = 0;
};

}  // namespace ondavel
