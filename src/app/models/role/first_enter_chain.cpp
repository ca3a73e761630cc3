/*
 * Walks a role through its greeting steps, using flags that live in the role's state and not in
 * the chain. The first two steps hand out a callback that re-enters through
 * `RoleModel::firstEnter`, which builds a new chain and resumes at the first step not yet flagged.
 * A step that returns false lets the same call fall through to the next one.
 */
#include "app/models/role/first_enter_chain.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/ctrls/disk_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/role/role_model.h"
#include "app/utils/local_time.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/back_gift/back_gift_view_name.h"
#include "app/views/disk/disk_view_name.h"
#include "app/views/view_table.h"
#include "config/return_award_config.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/preferences.h"

namespace ondavel {
namespace {

// Calls the chain again on the role model of the current login, if it is still the one that asked.
auto continueChain(RoleModel& role) {
    // Captures the role and not the chain, which may be gone by the time the callback runs. The
    // token is tested before the reference is touched.
    return [&role, alive = role.lifetime().token()] {
        if (alive.alive()) role.firstEnter();
    };
}

nlohmann::json storedActivityInfo() {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so ends in the warning below.
    auto stored =
        nlohmann::json::parse(preferences().getString(FirstEnterChain::ACTIVITY_INFO_KEY, "{}"), nullptr, false);
    if (stored.is_object()) return stored;
    logWarning("the preference {} is not a JSON object: taken as empty", FirstEnterChain::ACTIVITY_INFO_KEY);
    return nlohmann::json::object();
}

// A window whose feature is not in this client yet is passed over, with a line in the log.
bool offered(std::string_view view) {
    if (_V().contains(view)) return true;
    logInfo("the first entry passes over {}, which is not in the view table yet", view);
    return false;
}

}  // namespace

FirstEnterChain::FirstEnterChain(RoleModel& role)
    : _role(role), _switches(ctrls().get<LoginCtrl>().getModel().getFuncStatus()) {}

// For example, a first call flags `disk` and starts the roll; its callback calls again, finds
// `disk` set and tries the activity centre. Because the flag is set before the work, a callback
// that ran at once would move on instead of repeating the step.
void FirstEnterChain::advance() {
    RoleState& state = _role.getState();
    if (!state.disk) {
        state.disk = true;
        if (loginWheel()) return;
    }
    if (!state.activity) {
        state.activity = true;
        if (activityCentre()) return;
    }
    if (!state.back) {
        state.back = true;
        if (returningGift()) return;
    }
    // Reached by each call in which no step returned early, including the very first if all three
    // have nothing to show.
    ctrls().get<RoleCtrl>().getFundJoinsStatus();
}

bool FirstEnterChain::loginWheel() {
    // The switch is tested first, so `offered` logs a missing window only when the switch has not
    // already ended the step.
    if (_switches.isOn(FuncStatus::DISK) || !offered(DISK_VIEW.name)) return false;
    ctrls().get<DiskCtrl>().roll(continueChain(_role));
    return true;
}

bool FirstEnterChain::activityCentre() {
    if (_switches.isOn(FuncStatus::ACTIVITY) || !offered(ACTIVITY_VIEW.name)) return false;
    nlohmann::json shown = storedActivityInfo();
    const std::string key = "roleId_" + std::to_string(_role.getRoleId());
    // An entry of another JSON type is replaced by an empty object, since looking up "time" in it
    // by key could throw.
    nlohmann::json entry = shown.contains(key) && shown[key].is_object() ? shown[key] : nlohmann::json::object();
    const double now = epochNow();
    const int utcOffset = engine().clock().utcOffsetSeconds();
    // Only the day of the month counts, as it always has.
    if (entry.contains("time") && entry["time"].is_number() &&
        localTime(entry["time"].get<double>(), utcOffset).day == localTime(now, utcOffset).day)
        return false;
    entry["time"] = now;
    // Only this role's entry changes, for example "roleId_42" for role 42; the whole object is
    // written back so that the other roles keep theirs.
    shown[key] = entry;
    preferences().setString(ACTIVITY_INFO_KEY, shown.dump());
    preferences().flush();
    viewMgr().show(ACTIVITY_VIEW, {.closeHandler = continueChain(_role)});
    return true;
}

bool FirstEnterChain::returningGift() {
    // A status the server did not send counts as 0, which means no gift.
    const int status = _role.getReturnStatus().value_or(0);
    if (status <= 0 || _switches.isOn(FuncStatus::BACK) || !offered(BACK_GIFT.name)) return false;
    const ReturnAwardConfig* gift = _C<ReturnAwardConfig>().find(status);
    if (!gift) {
        logWarning("no returning-player gift of row {}: none offered", status);
        return false;
    }
    // No close handler is passed, unlike for the activity centre, so closing this window does not
    // resume the chain from here.
    viewMgr().show(BACK_GIFT, {.config = *gift});
    return true;
}

}  // namespace ondavel
