/*
 * Builds a skill slot inside a layout panel and runs its cooldown display. The constructor moves
 * the panel's icon under a round clip and lays the overlay and the countdown label above it.
 * Afterwards `update` drives everything from a few flags: `_counting` says a countdown runs,
 * `_publicCd` says it is the shared one, `_enabled` follows the countdown and `_forceEnabled` is
 * the switch set from outside. A press uses the skill only when both enabled flags are set.
 */
#include "app/views/component/skill_cell.h"

#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "app/models/role_play/fight_const.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/map_player.h"
#include "app/models/role_play/role_skill.h"
#include "app/models/role_play/skill_owner.h"
#include "app/views/component/custom_cd.h"
#include "app/views/component/tip_params.h"
#include "app/views/component/widget_factory.h"
#include "engine/core/error.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "lib/filters/filters.h"

namespace ondavel {
namespace {

constexpr std::string_view kMaskFrame = "fight/skill_mask.png";

Sprite& needSprite(Widget& panel, std::string_view name) {
    auto* sprite = dynamic_cast<Sprite*>(panel.child(name));
    require(sprite != nullptr, fmt::format("SkillCellExtend: the cell '{}' has no sprite '{}'", panel.name(), name));
    return *sprite;
}

}  // namespace

SkillCell& SkillCellExtend::extend(Widget& panel, RoleSkill* skill, MapModel& map) {
    return panel.add<SkillCell>(panel, skill, map);
}

SkillCell::SkillCell(Widget& panel, RoleSkill* skill, MapModel& map) : _panel(panel), _skill(skill), _map(map) {
    Sprite& mask = needSprite(panel, "spMask");
    Sprite& icon = needSprite(panel, "spIcon");

    auto stencil = make<Sprite>(kMaskFrame);
    stencil->setAnchor({0.5f, 0.5f});
    auto clip = make<ClippingNode>(std::move(stencil));
    clip->setSize(kMaskSize);
    clip->setAnchor({0, 0});
    clip->setPosition(kMaskPosition);
    clip->setAlphaThreshold(0);
    // The icon is the layout's own sprite, moved rather than copied. It is centred on the clip's
    // origin, so its place now comes from `kMaskPosition`.
    auto moved = icon.detach();
    moved->setPosition(0, 0);
    moved->setAnchor({0.5f, 0.5f});
    _icon = static_cast<Sprite*>(&clip->add(std::move(moved)));
    panel.add(std::move(clip), -1);

    _overlay = &CustomCD::create({.parent = &panel, .maskSp = &mask, .zorder = kOverlayZ});

    auto label = WidgetFactory::label({.text = "",
                                       .font = WidgetFactory::DEFAULT_FONT_NAME,
                                       .fontSize = WidgetFactory::DEFAULT_FONT_SIZE,
                                       .widget = {.touch = false}});
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(panel.size().width / 2, panel.size().height / 2);
    _label = &panel.add(std::move(label), kOverlayZ + 1);

    if (_skill) {
        _icon->setFrame(iconMgr().get("skill/" + _skill->getIcon()));
        _overlay->setVisible(false);
        panel.setTouchEnabled(true);
        // The handler is held by the panel, so it checks its reference to the cell before each
        // use. It is set only when there is a skill, which is why `onTouch` uses `_skill`
        // unchecked.
        Ref<SkillCell> self(this);
        panel.onTouch([self](const TouchEvent& event, Widget&) {
            if (self) self->onTouch(event.phase);
        });
    } else {
        panel.setTouchEnabled(false);
        _icon->setVisible(false);
        _overlay->setPercentage(100);
        _overlay->setVisible(true);
    }
}

std::optional<int> SkillCell::getSkillId() const {
    return _skill ? std::optional<int>(_skill->getSkillId()) : std::nullopt;
}

// The public cooldown takes precedence over the skill's own, here and in `getCdTime`; both must
// choose the same source, since `update` divides one by the other.
double SkillCell::getCd() const {
    return _publicCd ? FightConst::PUBLIC_CD_TIME : (_skill ? _skill->getCd() : 0);
}

double SkillCell::getCdTime(double dt) {
    // Spent even when no public cooldown is shown; `showPublicCd` sets the full time again before
    // the value is next used.
    _publicLeft -= dt;
    return _publicCd ? _publicLeft : (_skill ? _skill->getCdTime() : 0);
}

void SkillCell::update(double dt) {
    if (!_counting) {
        // Lifts the block that a press put on the cell in `onTouch`. The flag is written directly,
        // so the icon's look is not touched.
        _enabled = true;
        return;
    }
    const double cd = getCd();
    const double left = getCdTime(dt);
    const double fraction = cd > 0 ? left / cd : 0;
    // Written as a negation so that a fraction that is not a number also ends the countdown. A
    // cooldown of zero length ends here too.
    if (!(fraction > 0)) {
        _overlay->setPercentage(0);
        _overlay->setVisible(false);
        _label->setText("");
        _counting = false;
        _publicCd = false;
        setEnabled(true);
        return;
    }
    // Shows the started second: 2.4 seconds left reads 3 and 0.2 reads 1, so the label never shows
    // 0 while time is left. With a cooldown of 8, 2.4 left covers 30 percent.
    _label->setText(std::to_string(static_cast<int64_t>(std::floor(left + 1))));
    _overlay->setPercentage(static_cast<float>(fraction * 100));
    _overlay->setVisible(true);
    setEnabled(false);
}

void SkillCell::grey(bool on) {
    enabledGray(*_icon, on);
}

void SkillCell::setEnabled(bool on) {
    if (on == _enabled) return;
    _enabled = on;
    // While the cell is force-disabled the icon is grey already, so only the flag changes.
    if (_forceEnabled && _skill) grey(!on);
}

void SkillCell::setForceEnabled(bool on) {
    if (on == _forceEnabled) return;
    _forceEnabled = on;
    if (_skill) grey(!on);
}

void SkillCell::showPublicCd() {
    // A countdown in progress wins: a skill on its own cooldown keeps showing that one, and a
    // second call does not restart the public time.
    if (_publicCd || _counting) return;
    _publicCd = true;
    _counting = true;
    _publicLeft = FightConst::PUBLIC_CD_TIME;
}

void SkillCell::onTouch(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began:
            _panel.setScale(kPressedScale);
            // The skill goes out on the press, not on the release, with the angle and position its
            // owner has at that moment.
            if (_forceEnabled && _enabled) {
                SkillOwner& owner = _skill->getOwner();
                owner.useSkill(*_skill, owner.getAngle(), owner.getX(), owner.getY());
                _enabled = false;  // until the next update, unless the server's answer starts the countdown
            } else {
                viewMgr().showTip({.text = _T("SKILL_IN_CD")}, _map.getCtrlPlayer().getUITop());
            }
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled: _panel.setScale(1); break;
        case TouchPhase::moved: break;
    }
}

}  // namespace ondavel
