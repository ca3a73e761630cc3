/*
 * Offers no getter for a kill or a record list, so a view receives them only as the data of the
 * events.
 */
#pragma once

#include <vector>

#include "app/models/boss/boss_kill_info.h"
#include "app/models/model_base.h"

namespace ondavel {

// The boss kills: it keeps nothing and hands on what the server tells.
class BossModel : public ModelBase {
public:
    // Carries only the ids of the fish and the killer, while the two events below carry whole
    // lists of records.
    static constexpr ModelEvent<BossKillInfo> EVENT_KILL_BOSS{"EVENT_KILL_BOSS"};
    static constexpr ModelEvent<std::vector<BossKillRecord>> EVENT_KILL_INFO{"EVENT_KILL_INFO"};
    static constexpr ModelEvent<std::vector<MyBossKillRecord>> EVENT_MY_KILL_INFO{"EVENT_MY_KILL_INFO"};

    void killBoss(const BossKillInfo& kill) { dispatchEvent(EVENT_KILL_BOSS, kill); }
    void setKillInfo(const std::vector<BossKillRecord>& items) { dispatchEvent(EVENT_KILL_INFO, items); }
    void setMyKillInfo(const std::vector<MyBossKillRecord>& items) { dispatchEvent(EVENT_MY_KILL_INFO, items); }
};

}  // namespace ondavel
