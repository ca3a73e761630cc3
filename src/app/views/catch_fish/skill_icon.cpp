/*
 * Draws a skill button and runs its two gauges, the stored energy and the cooldown. A subclass
 * supplies the counters, the request and the grant event. A tap on a full button only sends the
 * request; the grant is what empties the energy and starts the cooldown, which update then counts
 * down. onCreate has to run first, as it finds the controller that taps and model() go through.
 */
#include "app/views/catch_fish/skill_icon.h"

#include <algorithm>

#include <fmt/printf.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/views/component/animation_view.h"
#include "engine/scene/radial_progress.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace ondavel {

// The counters are pure virtual and cannot be read during construction, so the energy is first
// drawn in onCreate.
SkillIcon::SkillIcon(std::string icon, double builtCd) : _icon(std::move(icon)), _builtCd(builtCd) {
    setName("skillIcon");
    _background = &add<ImageView>(BACKGROUND);
    _background->setName("imgBg");
    _background->setAnchor({0.5F, 0.5F});
    _background->setTouchEnabled(true);
    _background->onClick([this] { onTap(); });
    auto& picture = add<ImageView>(_icon);
    picture.setName("imgIcon");
    picture.setAnchor({0.5F, 0.5F});
    picture.setTouchEnabled(false);
    // Mirrored, so the cover shrinks back the other way round as the cooldown runs out.
    _cdRing = &add<RadialProgress>(CD_MASK);
    _cdRing->setName("cdRing");
    _cdRing->setAnchor({0.5F, 0.5F});
    _cdRing->setScaleX(-1);
    _energyRing = &add<RadialProgress>(ENERGY_BAR);
    _energyRing->setName("energyRing");
    _energyRing->setAnchor({0.5F, 0.5F});
    _cdText = &add<Text>("", CD_FONT_SIZE);
    _cdText->setName("txtCd");
    _cdText->setAnchor({0.5F, 0.5F});
    _cdText->setOutline(TextOutline{.color = {0, 0, 0, 255}, .width = 1});
    _cdText->setTouchEnabled(false);
}

SkillIcon::~SkillIcon() = default;

void SkillIcon::onCreate() {
    _ctrl = &ctrls().get<CatchFishCtrl>();
    addModelEvent(_ctrl->getModel(), grantEvent(), [this] { onGranted(); });
    _fullShown = false;
    _canAddPower = true;
    // Adding 0 leaves the stored energy alone but draws the ring, and the full effects if they are
    // due.
    updatePowerValue(0);
}

CatchFishModel* SkillIcon::model() const {
    CatchFishCtrl* ctrl = _ctrl.get();
    return ctrl ? &ctrl->getModel() : nullptr;
}

bool SkillIcon::full() {
    return cost() >= max();
}

float SkillIcon::energyPercent() const {
    return _energyRing->percentage();
}

float SkillIcon::cooldownPercent() const {
    return _cdRing->percentage();
}

const std::string& SkillIcon::cooldownText() const {
    return _cdText->text();
}

void SkillIcon::updatePowerValue(int64_t value) {
    cost() += value;
    const int64_t most = max();
    // With a maximum of 120, an energy of 30 gives 25 percent, and 150 gives 125, which is cut to
    // 100 for the ring only. A maximum of 0 or less shows a full ring and avoids the division.
    const double share = most > 0 ? static_cast<double>(cost()) / static_cast<double>(most) : 1.0;
    _energyRing->setPercentage(static_cast<float>(std::min(share * 100.0, 100.0)));
    if (full()) {
        // Shots go on adding energy to a full button; the flag keeps the burst and a second glow
        // from starting with each of them.
        if (_fullShown) return;
        _fullShown = true;
        add<AnimationView>(AnimationViewParams{.resId = FULL_BURST_ANIMATION, .autoRemove = true}).play();
        auto& glow = add<AnimationView>(AnimationViewParams{.resId = FULL_GLOW_ANIMATION, .name = "fullGlow"});
        glow.play();
        _glow = &glow;
    } else if (AnimationView* glow = _glow.get()) {
        glow->removeFromParent();
        _glow.reset();
    }
}

void SkillIcon::onTap() {
    if (!full()) {
        viewMgr().showTip({.text = _T("FIGHT_ENERGY_NOT_ENOUGH")});
        return;
    }
    if (CatchFishCtrl* ctrl = _ctrl.get()) requestSkill(*ctrl);
}

void SkillIcon::onGranted() {
    // Cleared before the redraw, so the next filling can show its effects again. The redraw with 0
    // then empties the ring and takes the glow away.
    _fullShown = false;
    cost() = 0;
    updatePowerValue(0);
    enterCd();
}

void SkillIcon::enterCd(std::optional<double> seconds) {
    _remainingCd = seconds.value_or(_builtCd);
}

void SkillIcon::setSkillEnabled(bool enabled) {
    _background->setTouchEnabled(enabled);
}

void SkillIcon::update(double dt) {
    // Once the time has run out, later frames stop here, so the closing steps below run once per
    // cooldown.
    if (_remainingCd <= 0) return;
    _remainingCd -= dt;
    // The last frame usually overshoots: 0.01 s left less 0.016 s is negative, and the clamp lets
    // the ring end at exactly 0. With 1 s built and 0.25 s left it stands at 25 percent.
    const double share = _builtCd > 0 ? std::max(_remainingCd, 0.0) / _builtCd : 0.0;
    _cdRing->setPercentage(static_cast<float>(share * 100.0));
    if (_remainingCd <= 0) {
        _cdText->setText("");
        setSkillEnabled(true);
        return;
    }
    _cdText->setText(fmt::sprintf("%0.1f", _remainingCd));
}

}  // namespace ondavel
