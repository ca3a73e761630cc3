#pragma once

#include "app/views/catch_fish/skill_icon.h"

namespace ondavel {

// The berserk cannon's skill: a full tap asks the room for a berserk period. A grant starts BERSERK_SECONDS in
// which shots add no energy, told on the room's model by EVENT_ENTER_CRIT and EVENT_CANCEL_CRIT; a button that goes
// before the period ends ends it, so the berserk mark never outlives it.
class ViolentSkillIcon : public SkillIcon {
public:
    static constexpr double BERSERK_SECONDS = 5;

    using SkillIcon::SkillIcon;
    ~ViolentSkillIcon() override;

    bool isBerserk() const { return _berserk; }

protected:
    int64_t& cost() override;
    int64_t max() const override;
    const ModelEvent<>& grantEvent() const override;
    void requestSkill(CatchFishCtrl& ctrl) override;
    void onGranted() override;
    void onExit() override;

private:
    void endBerserk();

    bool _berserk = false;
    // Owns the timer of the period's end.
    Lifetime _period;
};

}  // namespace ondavel
