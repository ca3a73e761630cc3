// The attack-and-skills control, driven by real touches: a skill's use and its server answer, its own and the
// public cooldown, the countdown text, the enable event, empty slots and the attack button's looks.
#include "app/views/component/skill_node.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/models/role_play/fight_const.h"
#include "app/views/component/custom_cd.h"
#include "app/views/component/role_play_fakes.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/touches.h"

namespace ondavel {
namespace {

constexpr float kCell = 85;

class SkillNodeTest : public ::testing::Test {
protected:
    // Builds by hand the nodes that SkillNode looks up by name: the attack button with its three
    // pictures, and one panel with mask and icon for each slot.
    void SetUp() override {
        auto& attack = host.add<Button>("fight/attack_ring.png");
        attack.setName("btnAttack");
        attack.setPosition(800, 100);
        attack.add<Sprite>("fight/attack_ring.png").setName("imgBigCircle");
        attack.add<Sprite>("fight/attack_frame.png").setName("imgAttack");
        attack.add<Sprite>("fight/attack_pressed.png").setName("imgPressed");
        for (int i = 1; i <= FightConst::MAX_EQUIP_SKILL_COUNT; ++i) {
            auto& cell = host.add<Panel>();
            cell.setName(fmt::format("pnlSkill_{}", i));
            cell.setSize(kCell, kCell);
            cell.setPosition(100.0f * i, 100);
            cell.add<Sprite>("fight/skill_shade.png").setName("spMask");
            cell.add<Sprite>("common/skill_bg.png").setName("spIcon");
        }
        map.player.skills = {&fire, &frost, &wind};  // the fourth slot stays empty
    }
    // The control gets a lookup function instead of fixed children. Both that function and `map`
    // refer to the fixture, which therefore has to outlive the node.
    SkillNode make() {
        return SkillNode(host, [this](std::string_view name) { return seek(host, name); }, map);
    }
    // Searches depth first, but tries the direct children of each node before going deeper. Gives
    // null when the name is nowhere below `parent`.
    static Node* seek(Node& parent, std::string_view name) {
        if (Node* found = parent.child(name)) return found;
        for (const auto& child : parent.children())
            if (Node* found = seek(*child, name)) return found;
        return nullptr;
    }
    // Panels stand with their lower left corner at (100 * i, 100), so the centre of cell 1 is
    // (142.5, 142.5).
    Vec2 centreOf(int i) const { return {100.0f * i + kCell / 2, 100 + kCell / 2}; }
    // Slots count from 1 as in the node names, the vector from 0.
    SkillCell& cell(SkillNode& node, int i) { return *node.cells()[static_cast<size_t>(i - 1)]; }

    // Members are built in this order: `host` needs the application's root, and the skills need
    // their owner.
    test::AppFixture app;
    Node& host = app.root().add<Node>();
    test::FakeOwner owner;
    test::FakeSkill fire{owner, 11, "fire", 4};
    test::FakeSkill frost{owner, 12, "frost", 6};
    test::FakeSkill wind{owner, 13, "wind", 2};
    test::FakeMapModel map;
};

TEST_F(SkillNodeTest, AUsedSkillCountsItsOwnCooldownAndTheIdleCellsThePublicOne) {
    SkillNode node = make();
    test::tap(centreOf(1));
    // The tap asks the owner at once, with the owner's own angle.
    ASSERT_EQ(owner.used.size(), 1u);
    EXPECT_EQ(owner.used[0].skillId, 11);
    EXPECT_DOUBLE_EQ(owner.used[0].angle, 1.5);
    // Until the server answers the cell stays usable: the next update gives the flag back.
    EXPECT_FALSE(cell(node, 1).enabledFlag());
    node.update(0.1);
    EXPECT_TRUE(cell(node, 1).enabledFlag());

    frost.left = 2;
    // Marks frost as counting before the answer arrives; otherwise it would pass for idle and take
    // the public cooldown.
    cell(node, 2).setUpdateEnabled(true);  // frost counts down already
    fire.left = 2.4;
    // The answer names a skill by its id, here fire in cell 1. That cell starts on its own
    // cooldown and the idle wind on the public one, while frost keeps the count it has.
    map.EVENT_USE_SKILL_RESULT.emit(11);
    EXPECT_TRUE(cell(node, 1).counting());
    EXPECT_FALSE(cell(node, 1).showingPublicCd());
    EXPECT_FALSE(cell(node, 2).showingPublicCd());
    EXPECT_TRUE(cell(node, 3).showingPublicCd());
    node.update(0.1);
    // Seconds are rounded up: 2.4 shows as 3. The overlay takes the share still left, 2.4 of 4,
    // which is 60 percent.
    EXPECT_EQ(cell(node, 1).countdown().text(), "3");
    EXPECT_FLOAT_EQ(cell(node, 1).overlay().getPercentage(), 60);
    EXPECT_EQ(cell(node, 3).countdown().text(), "1");  // 0.9 of the public second left
    EXPECT_FALSE(cell(node, 1).enabledFlag());

    // Touched while cooling down: a tip over the player's head, and nothing is used.
    test::tap(centreOf(1));
    EXPECT_EQ(owner.used.size(), 1u);
    // Gives the layer a frame before the tips are read.
    app.engine().step(0.1);
    const auto tips = test::shownTips(app.viewMgr());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, _T("SKILL_IN_CD"));

    // Rounding up keeps a 1 on the cell until the time is really gone, so 0.4 does not show as 0.
    fire.left = 0.4;
    node.update(0.1);
    EXPECT_EQ(cell(node, 1).countdown().text(), "1");
    fire.left = 0;
    // The three updates since the answer add up to 1.2 seconds, so the public second of cell 3 has
    // run out as well.
    node.update(1.0);
    EXPECT_EQ(cell(node, 1).countdown().text(), "");
    EXPECT_FALSE(cell(node, 1).overlay().visible());
    EXPECT_FALSE(cell(node, 1).counting());
    EXPECT_TRUE(cell(node, 1).enabledFlag());
    EXPECT_FALSE(cell(node, 3).counting());
    // No cell holds skill 99, so the answer must not set the first cell counting again.
    map.EVENT_USE_SKILL_RESULT.emit(99);
    EXPECT_FALSE(cell(node, 1).counting());
}

TEST_F(SkillNodeTest, TheEnableEventGreysTheAttackOrTheSkillsAsItSays) {
    SkillNode node = make();
    // The two flags choose whom the event concerns, and `enabled` what happens to them. Here only
    // the attack button changes.
    map.EVENT_ENABLE_SKILL.emit({.enabled = false, .isContainNormal = true, .isContainSkill = false});
    EXPECT_FALSE(host.child<Button>("btnAttack")->enabled());
    // A shader on the picture is what greys it; null means its normal look.
    EXPECT_NE(seek(host, "imgAttack")->shader(), nullptr);
    EXPECT_TRUE(cell(node, 1).forceEnabled());
    EXPECT_EQ(cell(node, 1).icon().shader(), nullptr);
    map.EVENT_ENABLE_SKILL.emit({.enabled = false, .isContainNormal = false, .isContainSkill = true});
    // Only the three filled slots are checked.
    for (int i = 1; i <= 3; ++i) EXPECT_NE(cell(node, i).icon().shader(), nullptr) << i;
    // A greyed skill takes no use, although it has no cooldown running.
    test::tap(centreOf(2));
    EXPECT_TRUE(owner.used.empty());
    map.EVENT_ENABLE_SKILL.emit({.enabled = true, .isContainNormal = true, .isContainSkill = true});
    EXPECT_EQ(cell(node, 2).icon().shader(), nullptr);
    EXPECT_TRUE(host.child<Button>("btnAttack")->enabled());
}

TEST_F(SkillNodeTest, AnEmptySlotTakesNoTouchesAndShowsItsOverlay) {
    SkillNode node = make();
    // The empty slot still has its cell, so the indices of the others don't shift. It shows the
    // overlay without any cooldown.
    EXPECT_EQ(cell(node, 4).getSkill(), nullptr);
    EXPECT_TRUE(cell(node, 4).overlay().visible());
    EXPECT_FALSE(cell(node, 4).panel().touchEnabled());
    EXPECT_FALSE(cell(node, 1).overlay().visible());
    test::tap(centreOf(4));
    EXPECT_TRUE(owner.used.empty());
}

TEST_F(SkillNodeTest, PressedCellsAndTheAttackButtonLookPressedUntilReleasedAnywhere) {
    SkillNode node = make();
    test::touch(TouchPhase::began, centreOf(1));
    EXPECT_FLOAT_EQ(cell(node, 1).panel().scale(), 0.9f);
    // The finger leaves the cell and is lifted elsewhere. The cell must still get its full scale
    // back, or it would stay small.
    test::touch(TouchPhase::moved, {20, 500});
    test::touch(TouchPhase::ended, {20, 500});
    EXPECT_FLOAT_EQ(cell(node, 1).panel().scale(), 1);

    auto* attack = host.child<Button>("btnAttack");
    const Vec2 centre = attack->toWorld({attack->size().width / 2, attack->size().height / 2});
    test::touch(TouchPhase::began, centre);
    EXPECT_FLOAT_EQ(seek(host, "imgBigCircle")->scale(), 0.85f);
    EXPECT_FALSE(seek(host, "imgAttack")->visible());
    EXPECT_TRUE(seek(host, "imgPressed")->visible());
    test::touch(TouchPhase::moved, {20, 500});
    // Still in the pressed look with the finger outside the button.
    EXPECT_FLOAT_EQ(seek(host, "imgPressed")->scale(), 0.75f);
    // Comes back before the release, so the touch ends on the button and counts as one attack.
    test::touch(TouchPhase::moved, centre);
    test::touch(TouchPhase::ended, centre);
    EXPECT_EQ(map.player.attacks, 1);
    EXPECT_TRUE(seek(host, "imgAttack")->visible());
    EXPECT_FALSE(seek(host, "imgPressed")->visible());
}

}  // namespace
}  // namespace ondavel
