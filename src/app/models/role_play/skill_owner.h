#pragma once

namespace ondavel {

class RoleSkill;

// The character a skill belongs to: where it stands and faces, and how it uses a skill.
class SkillOwner {
public:
    virtual ~SkillOwner() = default;
    // Radians, anticlockwise from east.
    virtual double getAngle() const = 0;
    virtual double getX() const = 0;
    virtual double getY() const = 0;
    virtual void useSkill(RoleSkill& skill, double angle, double x, double y) = 0;
};

}  // namespace ondavel
