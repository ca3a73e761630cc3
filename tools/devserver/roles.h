#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "devserver/role_record.h"

namespace ondavel {

// The roles of this run, one per account at most. A record stays where it is for the run, so a connection may keep
// a pointer to its role.
class Roles {
public:
    // What a new role starts with: enough to try every window.
    static constexpr int64_t startGold = 5'000'000;
    static constexpr int32_t startTreasure = 1'000;
    static constexpr int32_t basicGun = 1;
    static constexpr int32_t startGunLevel = 10;
    // Avatars run from 1 to this.
    static constexpr int32_t avatarCount = 5;

    static bool validAvatar(int32_t avatar) { return avatar >= 1 && avatar <= avatarCount; }

    // A new role for `account`, which must have none.
    RoleRecord& create(const std::string& account, std::string nickname, int32_t avatar);
    RoleRecord* find(int32_t id);
    const RoleRecord* find(int32_t id) const;
    RoleRecord* ofAccount(const std::string& account);
    // Every role, by id.
    const std::map<int32_t, RoleRecord>& all() const { return _roles; }

private:
    // Role ids are handed out from here up.
    static constexpr int32_t firstId = 10001;

    std::map<int32_t, RoleRecord> _roles;
    std::map<std::string, int32_t> _byAccount;
    int32_t _nextId = firstId;
};

}  // namespace ondavel
