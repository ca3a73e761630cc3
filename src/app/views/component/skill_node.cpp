/*
 * Connects a role-play screen's attack button and skill cells to the map model. Touches on the
 * button go to the controlled player's normal attack, while each cell handles its own touches. In
 * return the model's events switch the controls on and off and start cooldowns: the used skill
 * counts its own, the other cells the public one. The countdowns advance only as the host calls
 * `update`.
 */
#include "app/views/component/skill_node.h"

#include <fmt/format.h>

#include "app/models/role_play/fight_const.h"
#include "app/models/role_play/map_model.h"
#include "app/models/role_play/map_player.h"
#include "app/models/role_play/role_skill.h"
#include "app/views/component/skill_cell.h"
#include "engine/ui/widget.h"
#include "lib/filters/filters.h"

namespace ondavel {

SkillNode::SkillNode(Node& panel, const WidgetLookup& lookup, MapModel& map)
    : _panel(panel),
      _lookup(lookup),
      _map(map),
      _attack(needWidget<Widget>(lookup, "btnAttack", "SkillNode")),
      _ring(needWidget<Node>(lookup, "imgBigCircle", "SkillNode")),
      _frame(needWidget<Node>(lookup, "imgAttack", "SkillNode")),
      _pressed(needWidget<Node>(lookup, "imgPressed", "SkillNode")) {
    _map.EVENT_ENABLE_SKILL.connect(
        _lifetime, [this](const SkillEnable& e) { setEnabled(e.enabled, e.isContainNormal, e.isContainSkill); });
    _map.EVENT_USE_SKILL_RESULT.connect(_lifetime, [this](int skillId) { onUseResult(skillId); });
    _frame.setVisible(true);
    _pressed.setVisible(false);
    const std::vector<RoleSkill*> skills = _map.getCtrlPlayer().getSpecSkills();
    for (int i = 1; i <= FightConst::MAX_EQUIP_SKILL_COUNT; ++i) {
        auto& cellPanel = needWidget<Widget>(lookup, fmt::format("pnlSkill_{}", i), "SkillNode");
        // Skills fill the cells in order from the first; with 2 skills, `pnlSkill_3` and later
        // cells get null and become empty slots.
        RoleSkill* skill = static_cast<size_t>(i) <= skills.size() ? skills[static_cast<size_t>(i - 1)] : nullptr;
        _cells.push_back(&SkillCellExtend::extend(cellPanel, skill, _map));
    }
    _attack.setTouchEnabled(true);
    // The button belongs to the host and may outlive this object, so the handler asks the token
    // before it uses `this`.
    _attack.onTouch([this, token = _lifetime.token()](const TouchEvent& event, Widget&) {
        if (token.alive()) onAttack(event);
    });
}

SkillNode::~SkillNode() = default;

void SkillNode::update(double dt) {
    for (const auto& cell : _cells)
        if (cell && cell->getSkill()) cell->update(dt);
}

// The two flags choose the targets independently; with both false nothing changes. Cells get the
// outside switch only, so their cooldowns keep counting.
void SkillNode::setEnabled(bool enabled, bool isContainNormal, bool isContainSkill) {
    if (isContainNormal) {
        enabledGray(_frame, !enabled);
        _attack.setEnabled(enabled);
    }
    if (isContainSkill)
        for (const auto& cell : _cells)
            if (cell) cell->setForceEnabled(enabled);
}

void SkillNode::setVisible(bool visible) {
    _panel.setVisible(visible);
}

void SkillNode::onAttack(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            _ring.setScale(kRingPressed);
            _frame.setVisible(false);
            _pressed.setVisible(true);
            _pressed.setScale(kLookPressed);
            break;
        case TouchPhase::moved:
            if (!_attack.hitTest(event.position)) {
                _ring.setScale(1);
                _pressed.setScale(kLookOutside);
            }
            break;
        case TouchPhase::cancelled:
            _ring.setScale(1);
            _pressed.setScale(1);
            break;
        case TouchPhase::ended:
            _frame.setVisible(true);
            _pressed.setVisible(false);
            _ring.setScale(1);
            // The attack goes out when the touch ends, unlike a skill cell, which acts on the
            // press.
            _map.getCtrlPlayer().normalAttack();
            break;
    }
}

void SkillNode::onUseResult(int skillId) {
    SkillCell* used = nullptr;
    for (const auto& cell : _cells)
        if (cell && cell->getSkillId() == skillId) {
            used = cell.get();
            break;
        }
    // An id that no cell holds starts no cooldown at all, not even the public one.
    if (!used) return;
    used->setUpdateEnabled(true);
    // A cell that is already counting ignores the call, so a longer cooldown of its own is not cut
    // short.
    for (const auto& cell : _cells)
        if (cell && cell.get() != used) cell->showPublicCd();
}

}  // namespace ondavel
