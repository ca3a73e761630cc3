#pragma once

#include <optional>
#include <vector>

#include "engine/core/lifetime.h"

namespace ondavel {

// What a map object is.
enum class ObjectType { PLAYER = 1, NPC = 2, MONSTER = 3, ITEM = 4 };

// A thing on the map the player deals with, a non-player character among them.
class RoleMapObject {
public:
    // A character that opens system windows (its `getCarryJobsParams` say which).
    static constexpr int CARRY_SYSTEM_UI = 4;

    virtual ~RoleMapObject() = default;
    virtual ObjectType getType() const = 0;
    virtual int getConfigId() const = 0;
    // Its portrait number, none for none.
    virtual std::optional<int> getHead() const = 0;
    // Its function kind.
    virtual int getCarryJobs() const = 0;
    // Pairs of [system id, function id]; an entry may come short.
    virtual std::vector<std::vector<int>> getCarryJobsParams() const = 0;

    const Lifetime& lifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

}  // namespace ondavel
