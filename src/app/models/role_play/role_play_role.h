#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/signal.h"

namespace ondavel {

// What the role-play widgets read of the player's role beyond the game's own role model.
class RolePlayRole {
public:
    virtual ~RolePlayRole() = default;
    virtual int getLv() const = 0;
    // None for a role with no VIP level.
    virtual std::optional<int> getVipLv() const = 0;
    virtual int getGender() const = 0;
    // Server seconds.
    virtual int64_t getServerTime() const = 0;

    Signal<> EVENT_LEVEL_CHANGED;
    Signal<> EVENT_RES_INFO_CHANGED;
};

}  // namespace ondavel
