#pragma once

#include <string>
#include <string_view>

#include "app/models/login/func_status.h"

namespace ondavel {

class RoleModel;

// The windows that greet the player once per login, one step a call, each time the fishing scene is built: the login
// wheel, the activity centre (at most once a day for each role on this device) and the returning-player gift, then
// the treasure-hunt status at every further call. A step's flag in RoleState is set before its work, so each runs at
// most once per login; a step that has nothing to show goes straight on to the next.
class FirstEnterChain {
public:
    // The preference of the days the activity centre was shown: a JSON object with a {"time"} under
    // "roleId_<role id>" for each role.
    static constexpr std::string_view ACTIVITY_INFO_KEY = "showActivityInfo";

    explicit FirstEnterChain(RoleModel& role);

    void advance();

private:
    // Each step: true when it opened a window or started a request that calls the chain again.
    bool loginWheel();
    bool activityCentre();
    bool returningGift();

    RoleModel& _role;
    // The login's switches as they are at this call.
    const FuncStatus& _switches;
};

}  // namespace ondavel
