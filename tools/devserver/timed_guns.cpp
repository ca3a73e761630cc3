#include "devserver/timed_guns.h"

#include <algorithm>
#include <vector>

#include "app/messages/m_role.h"
#include "devserver/game_client.h"
#include "devserver/role_record.h"

namespace ondavel {
namespace {

constexpr int32_t basicGun = 1;

}  // namespace

void endTimedGuns(GameClient& client, RoleRecord& role, int64_t now) {
    auto ended = std::stable_partition(role.endGuns.begin(), role.endGuns.end(),
                                       [now](const TimedGun& gun) { return gun.endSec > now; });
    std::vector<TimedGun> over(ended, role.endGuns.end());
    role.endGuns.erase(ended, role.endGuns.end());
    for (const TimedGun& gun : over) {
        std::erase(role.guns, gun.gunId);
        if (role.gun == gun.gunId) role.gun = basicGun;
        client.push(M_Role::onActivityGunEnd, gun.gunId);
    }
}

}  // namespace ondavel
