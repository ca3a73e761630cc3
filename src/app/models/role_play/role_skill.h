#pragma once

#include <string>

namespace ondavel {

class SkillOwner;

// An equipped skill of a role-play character, as the skill buttons see it.
class RoleSkill {
public:
    virtual ~RoleSkill() = default;
    // The icon's name below "skill/".
    virtual std::string getIcon() const = 0;
    virtual int getSkillId() const = 0;
    // The full cooldown and what is left of it, in seconds.
    virtual double getCd() const = 0;
    virtual double getCdTime() const = 0;
    virtual SkillOwner& getOwner() const = 0;
};

}  // namespace ondavel
