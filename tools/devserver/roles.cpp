/*
 * Keeps role records in a map by id, with a second map from account to id. An account lookup goes
 * through both, so create must fill the two together.
 */
#include "devserver/roles.h"

#include "engine/core/error.h"

namespace ondavel {

RoleRecord& Roles::create(const std::string& account, std::string nickname, int32_t avatar) {
    require(!_byAccount.contains(account), "the account " + account + " has a role already");
    RoleRecord role;
    role.id = _nextId++;
    role.account = account;
    role.nickname = std::move(nickname);
    role.avatar = avatar;
    role.gold = startGold;
    role.treasure = startTreasure;
    role.gun = basicGun;
    role.gunLevel = startGunLevel;
    role.guns = {basicGun};
    // The account index stores the id and not a pointer, so ofAccount finishes through find.
    _byAccount.emplace(account, role.id);
    // Inserting into a std::map moves no existing element, so references handed out earlier stay
    // valid.
    return _roles.emplace(role.id, std::move(role)).first->second;
}

RoleRecord* Roles::find(int32_t id) {
    auto found = _roles.find(id);
    return found == _roles.end() ? nullptr : &found->second;
}

const RoleRecord* Roles::find(int32_t id) const {
    auto found = _roles.find(id);
    return found == _roles.end() ? nullptr : &found->second;
}

RoleRecord* Roles::ofAccount(const std::string& account) {
    auto found = _byAccount.find(account);
    return found == _byAccount.end() ? nullptr : find(found->second);
}

}  // namespace ondavel
