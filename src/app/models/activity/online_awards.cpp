/*
 * Keeps the online awards' steps in line with the seconds online. An answer from `set` and each
 * `tick` change the stored info and then run `recompute`, which rebuilds the state of every step
 * and the wait for the next one. Before the first `set` there is no info, and `tick` does nothing.
 */
#include "app/models/activity/online_awards.h"

#include <algorithm>

#include "app/app.h"
#include "app/models/activity/activity_const.h"
#include "config/online_award_config.h"

namespace ondavel {

void OnlineAwards::set(OnlineAwardInfo info) {
    _info = std::move(info);
    recompute();
}

bool OnlineAwards::tick() {
    if (!_info) return false;
    ++_info->onlineTimeLen;
    recompute();
    return true;
}

// With no rows in the table this is true once an answer has come.
bool OnlineAwards::allGot() const {
    if (!_info) return false;
    const auto& got = _info->gotTypes;
    return std::all_of(
        _C<OnlineAwardConfig>().begin(), _C<OnlineAwardConfig>().end(),
        [&](const OnlineAwardConfig& row) { return std::find(got.begin(), got.end(), row.id) != got.end(); });
}

// Reads `_info` unchecked, so callers must have it set.
void OnlineAwards::recompute() {
    OnlineAwardInfo& info = *_info;
    info.types.clear();
    int64_t delay = 0;
    bool claimable = false;
    for (const OnlineAwardConfig& row : _C<OnlineAwardConfig>()) {
        const auto& got = info.gotTypes;
        if (std::find(got.begin(), got.end(), row.id) != got.end()) {
            info.types[row.id] = ActivityConst::GotType::GOT;
        } else if (row.time <= info.onlineTimeLen) {
            info.types[row.id] = ActivityConst::GotType::CAN_GET;
            claimable = true;
        } else {
            info.types[row.id] = ActivityConst::GotType::CANNT_GET;
            const int64_t left = row.time - info.onlineTimeLen;
            if (claimable)
                delay = 0;
            else
                delay = delay == 0 ? left : std::min(delay, left);
        }
    }
    _nextTime = delay;
    _claimable = claimable;
}

}  // namespace ondavel
