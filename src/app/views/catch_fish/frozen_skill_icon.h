#pragma once

#include "app/views/catch_fish/skill_icon.h"

namespace ondavel {

// The freeze cannon's skill: a full tap asks the room to freeze the fish.
class FrozenSkillIcon : public SkillIcon {
public:
    using SkillIcon::SkillIcon;

protected:
    int64_t& cost() override;
    int64_t max() const override;
    const ModelEvent<>& grantEvent() const override;
    void requestSkill(CatchFishCtrl& ctrl) override;
};

}  // namespace ondavel
