#pragma once

#include <optional>

#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace ondavel {

class ClippingNode;
class MapModel;
class CustomCD;
class RoleSkill;
class Sprite;
class Text;
class Widget;

// What a layout panel becomes once SkillCellExtend has made it a skill cell: the skill's icon in a round mask, a
// radial cooldown overlay with a whole-second countdown, and the public cooldown that it shows while another skill
// was just used. The cell lives in its panel as an invisible child, so it goes with it.
class SkillCell : public Node {
public:
    SkillCell(Widget& panel, RoleSkill* skill, MapModel& map);

    RoleSkill* getSkill() const { return _skill; }
    // None for an empty slot.
    std::optional<int> getSkillId() const;
    void update(double dt) override;
    // Starts or stops the countdown of the skill's own cooldown.
    void setUpdateEnabled(bool on) { _counting = on; }
    void setEnabled(bool on);
    void setForceEnabled(bool on);
    void showPublicCd();
    // The seconds left; each call spends `dt` of the public cooldown.
    double getCdTime(double dt);
    double getCd() const;

    bool counting() const { return _counting; }
    bool enabledFlag() const { return _enabled; }
    bool forceEnabled() const { return _forceEnabled; }
    bool showingPublicCd() const { return _publicCd; }
    Widget& panel() const { return _panel; }
    CustomCD& overlay() const { return *_overlay; }
    Text& countdown() const { return *_label; }
    Sprite& icon() const { return *_icon; }

    static constexpr Size kMaskSize{170, 170};
    static constexpr Vec2 kMaskPosition{42.5f, 42.5f};
    static constexpr int kOverlayZ = 5;
    static constexpr float kPressedScale = 0.9f;

private:
    void onTouch(TouchPhase phase);
    void grey(bool on);

    Widget& _panel;
    RoleSkill* _skill;
    MapModel& _map;
    Sprite* _icon = nullptr;
    CustomCD* _overlay = nullptr;
    Text* _label = nullptr;
    bool _counting = false;
    bool _enabled = true;
    bool _forceEnabled = true;
    bool _publicCd = false;
    double _publicLeft = 0;
};

// Turns a layout panel holding the sprites "spMask" and "spIcon" into a skill cell; a missing sprite is the
// layout's packaging error. Without a skill the cell takes no touches and shows the overlay over the empty slot.
namespace SkillCellExtend {
SkillCell& extend(Widget& panel, RoleSkill* skill, MapModel& map);
}

}  // namespace ondavel
