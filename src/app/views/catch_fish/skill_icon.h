#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/models/model_base.h"
#include "app/views/view_base.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class AnimationView;
class CatchFishCtrl;
class CatchFishModel;
class ImageView;
class RadialProgress;
class Text;

// The round button of a skill cannon on the own side of the heads-up layer: an energy ring that the own shots fill,
// and once it is full a tap that asks the room for the skill; the room's grant empties it and starts a short
// cooldown. The energy is kept in the role's record, so it outlives the button. One family: each skill gives its
// counters, its request and its grant event.
class SkillIcon : public ViewBase {
public:
    static constexpr double DEFAULT_CD_SECONDS = 1;
    static constexpr std::string_view BACKGROUND = "catch_fish_ui/skill_bg.png";
    static constexpr std::string_view CD_MASK = "catch_fish_ui/skill_mask.png";
    static constexpr std::string_view ENERGY_BAR = "catch_fish_ui/skill_bar.png";
    static constexpr int FULL_BURST_ANIMATION = 702;
    static constexpr int FULL_GLOW_ANIMATION = 603;
    static constexpr float CD_FONT_SIZE = 20;

    // `icon` is the skill's picture; `builtCd` the cooldown after each grant, in seconds.
    explicit SkillIcon(std::string icon, double builtCd = DEFAULT_CD_SECONDS);
    ~SkillIcon() override;

    // Listens to the grant and shows the stored energy, with the full animations when it is full already.
    void onCreate() override;

    // Every frame, with the frame's time in seconds: the cooldown runs down.
    void update(double dt) override;
    // Whether an own shot adds energy now.
    bool canAddPower() const { return _canAddPower; }
    // Adds `value` (a shot's cannon level) to the stored energy, which is not capped, and redraws.
    void updatePowerValue(int64_t value);
    // Starts a cooldown of `seconds`, the built cooldown unless given.
    void enterCd(std::optional<double> seconds = std::nullopt);
    void setSkillEnabled(bool enabled);

    // What the button shows.
    float energyPercent() const;
    float cooldownPercent() const;
    const std::string& cooldownText() const;
    bool isFullShown() const { return _fullShown; }
    double remainingCd() const { return _remainingCd; }

protected:
    // The role's counters of this skill.
    virtual int64_t& cost() = 0;
    virtual int64_t max() const = 0;
    virtual const ModelEvent<>& grantEvent() const = 0;
    virtual void requestSkill(CatchFishCtrl& ctrl) = 0;
    // The room granted the skill: the energy empties and the cooldown starts.
    virtual void onGranted();
    // The room's model, while the room lasts.
    CatchFishModel* model() const;
    void setCanAddPower(bool on) { _canAddPower = on; }

private:
    void onTap();
    bool full();

    std::string _icon;
    double _builtCd;
    double _remainingCd = 0;
    bool _fullShown = false;
    bool _canAddPower = true;
    Ref<CatchFishCtrl> _ctrl;
    ImageView* _background = nullptr;
    RadialProgress* _cdRing = nullptr;
    RadialProgress* _energyRing = nullptr;
    Text* _cdText = nullptr;
    Ref<AnimationView> _glow;
};

}  // namespace ondavel
