#pragma once

#include <vector>

#include "app/views/component/skill_cell.h"
#include "app/views/component/widget_lookup.h"
#include "engine/core/lifetime.h"

namespace ondavel {

class MapModel;
class Widget;
struct SkillEnable;

// The attack-and-skills control of a role-play screen over widgets its host owns: the normal-attack button and the
// skill cells `pnlSkill_<i>`, tied to the map model's skill events.
class SkillNode {
public:
    SkillNode(Node& panel, const WidgetLookup& lookup, MapModel& map);
    ~SkillNode();
    SkillNode(const SkillNode&) = delete;
    SkillNode& operator=(const SkillNode&) = delete;

    // The host calls it every frame; it updates every cell that has a skill.
    void update(double dt);
    void setEnabled(bool enabled, bool isContainNormal, bool isContainSkill);
    void setVisible(bool visible);
    Node* getUIChild(std::string_view name) const { return _lookup(name); }
    void clearData() { _lifetime.renew(); }

    const std::vector<Ref<SkillCell>>& cells() const { return _cells; }

    static constexpr float kRingPressed = 0.85f;
    static constexpr float kLookPressed = 0.9f;
    static constexpr float kLookOutside = 0.75f;

private:
    void onAttack(const TouchEvent& event);
    void onUseResult(int skillId);

    Node& _panel;
    WidgetLookup _lookup;
    MapModel& _map;
    Widget& _attack;
    Node& _ring;
    Node& _frame;
    Node& _pressed;
    std::vector<Ref<SkillCell>> _cells;
    Lifetime _lifetime;
};

}  // namespace ondavel
