// The skeletal character: which face it draws for a direction, when an action starts again or not, how counted
// actions end and which hooks hear of it, its speeds, and its attached effects.
#include "app/views/component/character_sprite.h"

#include <numbers>

#include <gtest/gtest.h>

#include "app/views/component/animation_sp.h"
#include "app/views/component/effect.h"
#include "app/views/component/skeletal_fixture.h"

namespace ondavel {
namespace {

// Directions are in radians, counter-clockwise from the right, with y pointing up.
constexpr double kEast = 0;
constexpr double kNorth = std::numbers::pi / 2;
constexpr double kWest = std::numbers::pi;
constexpr double kSouth = 1.5 * std::numbers::pi;

// Records what the hooks hear.
class Recording : public CharacterSprite {
public:
    using CharacterSprite::CharacterSprite;
    // One list for all hooks, so the tests check the order between them as well as the calls.
    std::vector<std::string> heard;

protected:
    void onActionComplete(const std::string& name) override { heard.push_back("complete " + name); }
    void onActionEnd(const std::string& name) override { heard.push_back("end " + name); }
    void onPlayAction(const std::string& name, const std::string& event, const std::string& value) override {
        heard.push_back("keyed " + name + " " + event + " " + value);
    }
    void _onCompleteWithOutTimes(const std::string& name) override { heard.push_back("loop " + name); }
};

class CharacterSpriteTest : public ::testing::Test {
protected:
    // The id picks the character's row: 1 and 3 have three faces, 2 has only face "3".
    Recording& sprite(int id = 1) {
        auto& s = fx.app.root().add<Recording>(id);
        fx.frame();  // the faces' listeners are queued
        return s;
    }
    test::SkeletalFixture fx;
};

TEST_F(CharacterSpriteTest, DrawsTheFaceOfEachDirectionMirroringTheSideOnlyWhenItHasSeveralFaces) {
    auto& three = sprite(1);
    // There is no face for west: the side face "3" is drawn with a negative scaleX. South has its
    // own face "1" and is not mirrored.
    three.play("stand", kWest);
    EXPECT_EQ(three.getAnim(), three.getAnims().at("3"));
    EXPECT_LT(three.getAnim()->scaleX(), 0);
    three.play("stand", kSouth);
    EXPECT_EQ(three.getAnim(), three.getAnims().at("1"));
    // Only the current face may show; the one used before is hidden when the direction changes.
    EXPECT_FALSE(three.getAnims().at("3")->visible());
    EXPECT_GT(three.getAnim()->scaleX(), 0);

    auto& one = sprite(2);
    // A row with a single face uses it for every direction and keeps its scaleX at +0.5, even to
    // the west.
    for (double angle : {kEast, kNorth, kWest, kSouth}) {
        one.play("stand", angle);
        EXPECT_EQ(one.getAnim(), one.getAnims().at("3"));
        EXPECT_FLOAT_EQ(one.getAnim()->scaleX(), 0.5f) << angle;
    }
    EXPECT_EQ(sprite(3).getAnims().size(), 3u);
}

TEST_F(CharacterSpriteTest, TheSameActionTheSameWayGoesOnUnlessReplayedAndAnUnknownOneChangesNothing) {
    auto& s = sprite();
    s.play("move", kEast, 0);
    fx.frame();
    // The track number tells whether the animation was started again: a new start gets a new
    // number.
    const int track = s.getAnim()->currentTrack();
    // 0.1 rad lies in the same quarter as east, so the face and the action are unchanged and the
    // running track goes on.
    s.play("move", 0.1, 0);
    EXPECT_EQ(s.getAnim()->currentTrack(), track);
    // The last argument forces a fresh start even though nothing else differs.
    s.play("move", 0.1, 0, true);
    EXPECT_NE(s.getAnim()->currentTrack(), track);
    // The row has no such action; "move" stays the current one.
    s.play("fly", kEast);
    EXPECT_EQ(s.getAnimName(), "move");
    // A turn within the quarter only records the angle.
    AnimationSp* face = s.getAnim();
    // Read again, because the replay above has changed the number.
    const int now = face->currentTrack();
    s.turn(0.2);
    EXPECT_EQ(face->currentTrack(), now);
    EXPECT_DOUBLE_EQ(s.angle(), 0.2);
    // North is in another quarter, so the turn switches to face "2" and carries the running action
    // over to it.
    s.turn(kNorth);
    EXPECT_EQ(s.getAnim(), s.getAnims().at("2"));
    EXPECT_EQ(s.getAnimName(), "move");
}

TEST_F(CharacterSpriteTest, ACountedActionStopsAfterItsLastLoopAndTellsItsHooks) {
    auto& s = sprite();
    // Two loops: one is still running or just begun after 0.7 s, and both are over after 1.4 s.
    s.play("attack", kEast, 2);
    fx.run(0.7);
    EXPECT_EQ(s.getAnimName(), "attack");
    fx.run(0.7);
    // The name is cleared once the last loop is over, so an empty name means that no action is
    // playing.
    EXPECT_EQ(s.getAnimName(), "");
    fx.run(0.2);
    // The first loop reports only its keyed event and "loop". The last one reports "complete"
    // before "loop", and "end" comes after both.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"keyed attack hit head", "loop attack", "keyed attack hit head",
                                                 "complete attack", "loop attack", "end attack"}));
}

TEST_F(CharacterSpriteTest, StandAndMoveNeverReportAndDieSkipsTheLoopHook) {
    auto& s = sprite();
    s.play("stand", kEast, 1);
    fx.run(2.2);
    s.play("move", kEast, 1);
    fx.run(1.2);
    // Both counted actions have run out by now, yet no hook was called for either.
    EXPECT_TRUE(s.heard.empty());
    s.play("die", kEast, 1);
    fx.run(1.4);
    // "complete" and "end" arrive as for an attack, but no "loop die".
    EXPECT_EQ(s.heard, (std::vector<std::string>{"complete die", "end die"}));
}

TEST_F(CharacterSpriteTest, TheTimeScaleIsTheActionsSpeedTimesTheOneAskedFor) {
    auto& s = sprite();
    s.play("move", kEast, 0);
    s.setTimeScale(2);
    // The move action has a speed of 1.5 of its own: 1.5 x 2 = 3. Stand has 1, so the same request
    // gives 2 below.
    EXPECT_FLOAT_EQ(s.getAnim()->timeScale(), 3);
    s.play("stand", kEast, 0);
    s.setTimeScale(2);
    EXPECT_FLOAT_EQ(s.getAnim()->timeScale(), 2);
    s.setPause(true);
    // A speed set during a pause must not wake the animation; it is kept and takes effect on
    // resuming, as the 4 below shows.
    s.setTimeScale(4);
    EXPECT_TRUE(s.getAnim()->paused());
    s.setPause(false);
    EXPECT_FLOAT_EQ(s.getAnim()->timeScale(), 4);
}

TEST_F(CharacterSpriteTest, AttachesOneEffectPerIdPlacedByHeightAndRemovesAFinishedOne) {
    auto& s = sprite();
    s.play("stand", kWest, 0);
    int calls = 0;
    Effect* faced = s.addEffectById(7, 10.0f);
    ASSERT_NE(faced, nullptr);
    // An id that is still attached is refused with null, and the first effect stays as the only
    // one.
    EXPECT_EQ(s.addEffectById(7), nullptr);
    EXPECT_EQ(s.getEffects().size(), 1u);
    // Facing west the faced effect is mirrored, and its x with it; at the top it stands at height + posY.
    EXPECT_FLOAT_EQ(faced->x(), -10);
    EXPECT_FLOAT_EQ(faced->y(), 115);
    EXPECT_EQ(faced->zOrder(), CharacterSprite::FRONT_EFFECTS);

    // Passing no position leaves the placing to the effect's own settings.
    Effect* once = s.addEffectById(8, std::nullopt, std::nullopt, [&] { ++calls; });
    ASSERT_NE(once, nullptr);
    EXPECT_FLOAT_EQ(once->y(), 40);  // the middle: (110 - 30) / 2
    EXPECT_EQ(once->zOrder(), CharacterSprite::BACK_EFFECTS);
    // Long enough for effect 8 to finish. It then calls back once and is taken off the sprite, so
    // the pointer to it is not used after this.
    fx.run(1.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.getEffects().size(), 1u);
    EXPECT_TRUE(s.removeEffectById(7));
    // The second removal finds nothing and says so.
    EXPECT_FALSE(s.removeEffectById(7));
    EXPECT_TRUE(s.getEffects().empty());
}

TEST_F(CharacterSpriteTest, AReloadBuildsTheOtherRowsFacesAndPlaysTheCurrentActionAgain) {
    auto& s = sprite(1);
    s.play("move", kNorth, 0);
    // The action and direction outlive the reload: "move" plays on at once, on the only face the
    // new row has.
    s.reloadAnim(2);
    EXPECT_EQ(s.getAnims().size(), 1u);
    EXPECT_EQ(s.getSpriteId(), 2);
    ASSERT_NE(s.getAnim(), nullptr);
    EXPECT_EQ(s.getAnim(), s.getAnims().at("3"));
    EXPECT_TRUE(s.getAnim()->visible());
    EXPECT_EQ(s.getAnimName(), "move");
    EXPECT_FLOAT_EQ(s.getAnim()->scaleY(), 1);  // the first row's scale: a reload keeps the animation scale
    // With the second argument set, the faces are built but none is made current, so getAnim() is
    // null.
    s.reloadAnim(1, true);
    EXPECT_EQ(s.getAnims().size(), 3u);
    EXPECT_EQ(s.getAnim(), nullptr);
    // A row that does not exist is an exception, not a silent no-op.
    EXPECT_THROW(s.reloadAnim(404), ProgramError);
}

}  // namespace
}  // namespace ondavel
