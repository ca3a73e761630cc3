#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace ondavel {

class RoleSkill;

// The character the player controls on the map.
class MapPlayer {
public:
    virtual ~MapPlayer() = default;
    // The equipped skills by slot, from slot 1; a slot may be empty (nullptr).
    virtual std::vector<RoleSkill*> getSpecSkills() const = 0;
    virtual void normalAttack() = 0;
    // The world position above its head.
    virtual Vec2 getUITop() const = 0;
    virtual double getX() const = 0;
    virtual double getY() const = 0;
    virtual std::string getNickname() const = 0;
    virtual int getHp() const = 0;
    virtual int getHpMax() const = 0;
};

}  // namespace ondavel
