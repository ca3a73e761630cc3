#pragma once

namespace ondavel {

// Flags that last one login: each is set the first time its thing happens in the login.
struct RoleState {
    // The first-enter chain's steps: the login wheel, the activity centre, the returning-player gift.
    bool disk = false;
    bool activity = false;
    bool back = false;
    // The arena icon's and the arena ranking's red points were lit.
    bool arenaRedPoint = false;
    bool arenaRankRedPoint = false;
};

}  // namespace ondavel
