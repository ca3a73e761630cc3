#pragma once

#include <cstdint>
#include <optional>

#include "app/models/activity/online_award_info.h"

namespace ondavel {

// The online awards' count: the server's seconds online, moved on by a second every tick between its answers, and
// which steps of the online_award table that makes claimable.
class OnlineAwards {
public:
    // Takes an answer and works the steps out.
    void set(OnlineAwardInfo info);
    // One second more online; nothing before the first answer. False when there is no answer yet.
    bool tick();

    // None before the first answer.
    const OnlineAwardInfo* info() const { return _info ? &*_info : nullptr; }
    // Seconds until the next step becomes claimable: 0 while one is claimable or none is left; none before the first
    // answer.
    std::optional<int64_t> nextTime() const { return _nextTime; }
    // Some step is claimable now.
    bool claimable() const { return _claimable; }
    // Every step is claimed; false before the first answer.
    bool allGot() const;

private:
    void recompute();

    std::optional<OnlineAwardInfo> _info;
    std::optional<int64_t> _nextTime;
    bool _claimable = false;
};

}  // namespace ondavel
