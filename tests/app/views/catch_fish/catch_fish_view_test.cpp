// The fishing scene in a room of the local server, entered through the game flow, on the manual clock: births where
// the paths put the fish, taps, held and automatic fire, hits, catches and their gold, freezes, tides, the turned
// board of a top seat and a device clock set back.
#include "app/views/catch_fish/catch_fish_view.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/boss_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_boss.h"
#include "app/views/activity/first_recharge_view_name.h"
#include "app/views/catch_fish/bullet_object.h"
#include "app/views/catch_fish/catch_award_drop.h"
#include "app/views/catch_fish/catch_fish_hud.h"
#include "app/views/catch_fish/catch_fish_ui_name.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/component/animation_view.h"
#include "app/views/component/awards_view_name.h"
#include "devserver/fish_room.h"
#include "devserver/fish_rooms.h"
#include "devserver/server_state.h"
#include "engine/render/sprite_frame.h"
#include "engine/ui/text.h"
#include "lib/jobs/job_scheduler.h"
#include "proto/catch_fish.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// One frame of the manual clock, the step in which frames() moves a test forward. Tests reach the
// scene in two ways: through touches, as a player would, or by calling the model's handlers
// (onFishBorn, onDrop, onHit and others) as if the server had sent the message. What the scene
// shows is then compared with the server's own room record or with numbers worked out in the test.
constexpr double kFrame = 1.0 / 60;

// The heads-up layer as far as the scene uses it.
class HudStandIn : public ViewBase, public CatchFishHud {
public:
    // The constructor takes the parameters of the real layer so that the view factory can build
    // this class in its place. The panel is a child node, so the reference is good as long as this
    // layer keeps it.
    explicit HudStandIn(const CatchFishUIParams&) : panel(add<Node>()) { panel.setSize(120, 160); }
    void update(double) override {
        ++updates;
        // The handler is moved out before it is called. That makes it run once, and it also lets a
        // handler destroy this layer by changing the room: the function being run is then a
        // temporary, not a member of the dead object, and nothing here touches a member
        // afterwards.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    Node* getSelfRotatePanel() override { return &panel; }
    void stopAutoFire() override {}
    void stopAim() override {}

    Node& panel;
    int updates = 0;
    // Runs once, at the next step: a handler that changes the room from inside the scene's frame.
    std::function<void()> onUpdate;
};

class CatchFishViewTest : public ServerTest {
protected:
    // The order matters: the heads-up layer is substituted and the role prepared before the room
    // is entered, because entering builds the scene from them. The shot counter comes last, when
    // there is a room to listen to.
    void SetUp() override {
        ServerTest::SetUp();
        fixture.app().views().substitute<HudStandIn>(CATCH_FISH_UI);
        RoleModel& role = ctrls().get<RoleCtrl>().getModel();
        role.setRoleId(roleId);
        // The greeting windows of a first entry are another feature's.
        role.getState().disk = role.getState().activity = role.getState().back = true;
        ctrls().get<CatchFishCtrl>().enterRoom();
        // Entering needs answers from the server, so the view appears some pumps later. Without
        // this wait scene() would throw in the first test line.
        ASSERT_TRUE(pumpUntil([] { return ctrls().get<GameCtrl>().getCatchFishView() != nullptr; }));
        countShots();
    }
    // Counts the own shots shown, in the room of now.
    void countShots() {
        // A test that enters the room again has to call this again. The top seat test does so and
        // expects a single tap to count as one, so a listener from the former room must not still
        // be counting.
        ownShots = 0;
        model().addEventListener(CatchFishModel::EVENT_FIRE, listening, [this](const FireInfo& fire) {
            if (fire.roleId == roleId) ++ownShots;
        });
    }

    CatchFishView& scene() {
        // Looks the view up afresh at each call, since entering a room again replaces it. A
        // reference kept from before such an entry dangles; hold a Ref where the old scene is to
        // be watched.
        auto* view = dynamic_cast<CatchFishView*>(ctrls().get<GameCtrl>().getCatchFishView());
        if (!view) throw std::runtime_error("no fishing scene");
        return *view;
    }
    CatchFishModel& model() { return ctrls().get<CatchFishCtrl>().getModel(); }
    FishRoom& room() { return *server.state().rooms().roomOf(roleId); }
    void frames(double seconds) { advance(seconds, kFrame); }
    // A born fish inside the screen, well away from its edges.
    FishObject* swimmer() {
        // The margins are 100 at the sides of the 1024 wide board and 80 at the top and bottom of
        // its 576, so the fish stays in view for the short steps that follow. The result may be
        // null, which callers assert against, and the raw pointer is good only while the fish
        // lives.
        for (FishObject* fish : scene().getViewPortFishes())
            if (fish->getX() > 100 && fish->getX() < 924 && fish->getY() > 80 && fish->getY() < 496) return fish;
        return nullptr;
    }
    // Where a fish of the server's record stands now, worked out afresh from its path.
    Vec2 expectedNode(const FishRoom::Fish& record) {
        // The fresh fish gets no model, so it shares no path data with the scene's fish, and one
        // single update takes it to its age. A fish born 4 seconds ago is moved by 4 in one go,
        // where the scene's fish got there in some 240 frames.
        auto fresh = FishObject::create(
            {.type = record.type, .pathId = record.pathId, .bornX = record.bornX, .bornY = record.bornY});
        fresh->update(model().getNowTime() - static_cast<double>(record.bornTime) / FishRoom::TICKS);
        return fresh->position();
    }

    // The coins in flight, by position.
    std::vector<Vec2> coins() {
        std::vector<Vec2> found;
        // Coins resting in the pool are not found here, so an empty list means that the shower has
        // landed even though coinPoolSize() stays above zero.
        for (const auto& child : scene().dropLayer().children())
            if (child->name() == "dropGold") found.push_back(child->position());
        return found;
    }
    HudStandIn& hud() { return *dynamic_cast<HudStandIn*>(scene().getUI()); }

    Lifetime listening;
    int ownShots = 0;
    Shots shots;
};

TEST_F(CatchFishViewTest, FishSwimWhereTheirPathsPutThemAndTheHeadsUpLayerStepsWithTheRoom) {
    frames(4);
    ASSERT_GT(scene().getViewPortFishes().size(), 0U);
    int compared = 0;
    for (const auto& [objectId, record] : room().fishes()) {
        // The server's record and the scene need not hold the same fish at one moment: a birth may
        // still be pending here, or a fish may have swum off. Such fish are passed over.
        FishObject* fish = scene().fish(objectId);
        if (!fish || !fish->isBorned()) continue;
        const Vec2 expected = expectedNode(record);
        // Three units of slack cover the small difference between the summed frame times and the
        // age worked out from the birth time.
        EXPECT_NEAR(fish->position().x, expected.x, 3) << objectId;
        EXPECT_NEAR(fish->position().y, expected.y, 3) << objectId;
        ++compared;
    }
    // Without this check the test would pass when the loop had skipped every fish.
    EXPECT_GT(compared, 0);
    EXPECT_EQ(scene().rotation(), 0);
    // Four seconds are 240 frames, so more than 200 updates show that the layer is stepped once a
    // frame, with some room for slack.
    EXPECT_GT(dynamic_cast<HudStandIn*>(scene().getUI())->updates, 200);
    shots.shoot("catch_fish_view_sea");
}

TEST_F(CatchFishViewTest, ATapFiresABulletThatCostsItsShotAndTheGoldFollowsTheServer) {
    frames(0.5);
    const int64_t before = model().getSelfPlayer()->gold;
    tap({512, 300});
    ASSERT_EQ(ownShots, 1);
    ASSERT_EQ(scene().bullets().size(), 1U);
    BulletObject& bullet = *scene().bullets().front();
    EXPECT_EQ(bullet.getOwner(), roleId);
    // From the own cannon at the bottom right, up and to the left.
    EXPECT_GT(bullet.getCurAngle(), std::numbers::pi / 2);
    EXPECT_LT(bullet.getCurAngle(), std::numbers::pi);
    // A second tap within a tenth of a second fires nothing.
    frames(0.05);
    tap({512, 300});
    EXPECT_EQ(ownShots, 1);
    frames(1);
    // The second of flight lets the shot play out, and the round trip brings in the server's
    // answers. Only then can the balances of the room, the role and the server be compared for
    // equality.
    roundTrip();
    const int64_t after = model().getSelfPlayer()->gold;
    EXPECT_LT(after, before);
    EXPECT_EQ(after, serverRole().gold);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), serverRole().gold);
}

TEST_F(CatchFishViewTest, ATapWithoutTheGoldForAShotSaysSoAndOffersTheFirstRechargeOnce) {
    standIn(FIRST_RECHARGE_VIEW);
    frames(0.5);
    // The gold is taken from the client's player alone and the server's role keeps its own, so the
    // refusal of the shot comes from the client's check.
    model().getPlayerInfo(roleId)->gold = 0;
    tap({512, 300});
    EXPECT_EQ(ownShots, 0);
    EXPECT_EQ(tips(), (std::vector<std::string>{"金币不足, 请先充值"}));
    shots.shoot("catch_fish_view_gold_shortage");
    ASSERT_NE(opened(FIRST_RECHARGE_VIEW), nullptr);
    // Closed here so that the null check at the end speaks of the second tap and not of a window
    // left over from the first.
    fixture.viewMgr().close(FIRST_RECHARGE_VIEW);
    // The first tip has gone by then.
    frames(4);
    // After the first recharge only the tip comes.
    ctrls().get<ActivityCtrl>().getModel().setFirstCharge(true);
    tap({512, 300});
    EXPECT_EQ(tips(0.6), (std::vector<std::string>{"金币不足, 请先充值"}));
    EXPECT_EQ(opened(FIRST_RECHARGE_VIEW), nullptr);
}

TEST_F(CatchFishViewTest, AHeldFingerFiresEachIntervalUntilItLiftsAndACancelledTouchFiresNothing) {
    frames(0.5);
    touch(TouchPhase::began, {400, 300});
    frames(1);
    const int held = ownShots;
    // The bound leaves a tenth of the second as slack and rounds down. At an interval of 0.2 s,
    // 0.9 / 0.2 = 4.5 asks for at least 4 shots.
    EXPECT_GE(held, static_cast<int>(0.9 / model().getFireInterval()));
    touch(TouchPhase::cancelled, {400, 300});
    frames(1);
    // Equality covers both cases: a shot fired by the cancelled touch itself and any held fire
    // that went on after it.
    EXPECT_EQ(ownShots, held);
}

TEST_F(CatchFishViewTest, AnAimedFishTakesTheShotsUntilAimingIsSwitchedOff) {
    frames(3);
    FishObject* fish = nullptr;
    // Board y runs down, so y below 400 keeps the target at least 176 above the bottom edge, where
    // the own cannon stands. The last match wins, which does not matter as long as it can be aimed
    // at.
    for (FishObject* candidate : scene().getViewPortFishes())
        if (candidate->canAim() && candidate->getY() < 400 && candidate->getX() > 80 && candidate->getX() < 944)
            fish = candidate;
    ASSERT_NE(fish, nullptr);
    // The shots that follow may kill the fish. The Ref turns empty when that happens, where the
    // raw pointer would dangle.
    const Ref<FishObject> target(fish);
    model().setToAim(true);
    const Vec2 at = scene().fishLayer().toWorld(fish->position());
    tap(at);
    ASSERT_EQ(scene().aimedFish(), fish);
    // The tap that picks a target is used up by the aiming and fires no shot of its own.
    EXPECT_EQ(ownShots, 0);
    roundTrip();
    EXPECT_EQ(room().seatOf(roleId)->aim, fish->getObjectId());
    // The frame loop fires at it, each bullet locked on it.
    frames(0.5);
    EXPECT_GT(ownShots, 0);
    // A bullet without a fire fish is allowed, but one locked on some other fish is not.
    for (BulletObject* bullet : scene().bullets())
        EXPECT_TRUE(bullet->getFireFish() == nullptr || bullet->getFireFish() == target.get());
    // Tapping it again keeps the aim.
    ASSERT_TRUE(target);
    tap(scene().fishLayer().toWorld(target->position()));
    EXPECT_EQ(scene().aimedFish(), target.get());
    // Switching aim mode off ends the aim, here and on the server.
    model().setToAim(false);
    // Checked before any frame is stepped: the scene drops its aim within the call to setToAim.
    // The server learns of it by message, hence the round trip before its seat is read.
    EXPECT_EQ(scene().aimedFish(), nullptr);
    roundTrip();
    EXPECT_FALSE(room().seatOf(roleId)->aim.has_value());
}

TEST_F(CatchFishViewTest, AutomaticFireHitsReportsAndACatchShowsCoinsAndTheServersBalance) {
    int catches = 0;
    int64_t caughtGold = 0;
    // Drops of other players reach the same event and are filtered out by role. One drop can carry
    // several fish, so gold is summed over the list while the catch counts once.
    model().addEventListener(CatchFishModel::EVENT_DROP, listening, [&](const DropInfo& drop) {
        if (drop.roleId != roleId) return;
        ++catches;
        for (const FishDrop& one : drop.drops) caughtGold += one.gold;
    });
    frames(2);
    model().setAutoFire(true);
    // Where the fish swim and which hit kills is not fixed, so the test waits up to 30 seconds in
    // steps of one and goes on at the first catch.
    for (int second = 0; second < 30 && catches == 0; ++second) frames(1);
    ASSERT_GT(catches, 0);
    EXPECT_GT(caughtGold, 0);
    EXPECT_GT(scene().coinPoolSize(), 0U);
    shots.shoot("catch_fish_view_catch");
    model().setAutoFire(false);
    // With fire switched off, three seconds let the shots in flight play out. Comparing the
    // balances earlier could meet a shot or a catch that one side has booked and the other has
    // not.
    frames(3);
    roundTrip();
    EXPECT_EQ(model().getSelfPlayer()->gold, serverRole().gold);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), serverRole().gold);
}

TEST_F(CatchFishViewTest, AFreezeHoldsEveryFishAndItsEndLetsThemSwimOn) {
    frames(3);
    FishObject* fish = swimmer();
    ASSERT_NE(fish, nullptr);
    const Ref<FishObject> held(fish);
    ASSERT_EQ(room().freeze().code(), SystemError::success);
    // The freeze is set on the server's room, so the scene needs a few frames to hear of it. The
    // position is read after that, when the fish already stands still.
    frames(0.2);
    const Vec2 stood = held->position();
    // The frost lies over the board, under the heads-up layer's widgets; a second freeze restarts it.
    const Ref<AnimationView> frost(scene().freezeOverlay());
    ASSERT_TRUE(frost);
    EXPECT_EQ(frost->parent(), &hud());
    // Hands the scene the freeze time it already has, so the end of the freeze does not move. The
    // overlay must stay the same object instead of a second one being laid over it.
    model().onFreeze({.freezeTime = model().getFreezeTime()});
    EXPECT_EQ(scene().freezeOverlay(), frost.get());
    frames(2);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->position(), stood);
    EXPECT_TRUE(held->isPaused());
    shots.shoot("catch_fish_view_freeze");
    // The room's freeze lasts ten seconds.
    frames(9);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->isPaused());
    EXPECT_EQ(scene().freezeOverlay(), nullptr);
    frames(0.5);
    // By now the fish has been swimming again for more than a second and may have left the board,
    // in which case there is no position to compare.
    if (held) {
        EXPECT_NE(held->position(), stood);
    }
}

TEST_F(CatchFishViewTest, ATideSpeedsTheBornFishOffTheBoardAndDropsThePendingBirths) {
    frames(3);
    std::vector<Ref<FishObject>> before;
    for (FishObject* fish : scene().getViewPortFishes()) before.emplace_back(fish);
    ASSERT_FALSE(before.empty());
    room().tide();
    frames(0.2);
    // Pending births wait as jobs in the scheduler, so a count of zero proves that the tide
    // cancelled them. A new kind of job left running in this scene would break this check.
    EXPECT_EQ(jobSch().jobCount(), 0U);
    // The tide marks the fish dead at once while they still swim off. Removal comes later, and
    // after the eight seconds below each Ref must have turned empty.
    for (const auto& fish : before) EXPECT_TRUE(!fish || fish->isDead());
    shots.shoot("catch_fish_view_tide");
    frames(8);
    for (const auto& fish : before) EXPECT_FALSE(fish && !fish->isDead());
    int left = 0;
    for (const auto& fish : before) left += fish ? 1 : 0;
    EXPECT_EQ(left, 0);
}

TEST_F(CatchFishViewTest, FishOfOneDepthDrawTogetherByAtlas) {
    frames(2);
    const FishObject* guide = swimmer();
    ASSERT_NE(guide, nullptr);
    const FishRoom::Fish& record = room().fishes().at(guide->getObjectId());
    // Types 1 and 2 swim at one depth and come from two atlases: born in turn, they draw in two blocks, one call each.
    std::vector<FishInfo> births;
    for (int32_t i = 0; i < 6; ++i)
        births.push_back({.objectId = 900000 + i,
                          .type = i % 2 == 0 ? 1 : 2,
                          .pathId = record.pathId,
                          .bornX = record.bornX,
                          .bornY = record.bornY,
                          .bornTime = record.bornTime});
    model().onFishBorn(births);
    frames(0.5);
    std::vector<const Texture*> blocks;
    size_t found = 0;
    for (const auto& child : scene().fishLayer().children()) {
        const auto* fish = dynamic_cast<const FishObject*>(child.get());
        if (!fish || fish->getObjectId() < 900000 || !fish->frame() || !fish->frame()->texture) continue;
        ++found;
        // Counts runs of one texture, not different textures. Children in the order of birth would
        // give six runs (A B A B A B); grouped by atlas they give two (A A A B B B).
        if (blocks.empty() || blocks.back() != fish->frame()->texture.get())
            blocks.push_back(fish->frame()->texture.get());
    }
    EXPECT_EQ(found, 6U);
    ASSERT_EQ(blocks.size(), 2U);
    EXPECT_NE(blocks[0], blocks[1]);
}

TEST_F(CatchFishViewTest, ABirthOfAFishAlreadyOnTheBoardIsSkippedAndAShotWithoutAFiniteAngleIsIgnored) {
    frames(2);
    FishObject* fish = swimmer();
    ASSERT_NE(fish, nullptr);
    const Ref<FishObject> first(fish);
    const size_t count = scene().fishCount();
    const FishRoom::Fish& record = room().fishes().at(fish->getObjectId());
    // The same birth again under the same id. The Ref and the lookup below show that the first
    // object stays in place: it is neither destroyed nor replaced by a twin.
    model().onFishBorn({FishInfo{.objectId = record.objectId,
                                 .type = record.type,
                                 .pathId = record.pathId,
                                 .bornX = record.bornX,
                                 .bornY = record.bornY,
                                 .bornTime = record.bornTime}});
    frames(0.1);
    EXPECT_TRUE(first);
    EXPECT_EQ(scene().fish(record.objectId), first.get());
    EXPECT_GE(scene().fishCount(), count);

    const size_t bullets = scene().bullets().size();
    model().onFire(
        {.roleId = roleId, .fireAngle = std::numeric_limits<double>::quiet_NaN(), .fireTime = model().getNowTime()});
    EXPECT_EQ(scene().bullets().size(), bullets);
    // The shot is dropped before it takes a bullet number. Nothing was fired in this test, so the
    // next number is still the first.
    EXPECT_EQ(model().getNextBulletId(roleId), 1);
}

TEST_F(CatchFishViewTest, FrameTimeNeverRunsBackwardsWhenTheDeviceClockIsSetBack) {
    frames(3);
    FishObject* fish = swimmer();
    ASSERT_NE(fish, nullptr);
    const Ref<FishObject> watched(fish);
    tap({512, 300});
    ASSERT_EQ(scene().bullets().size(), 1U);
    const Ref<BulletObject> bullet(scene().bullets().front());
    const double alive = watched->getAliveTime();
    const double bulletY = bullet->getY();
    // Sets the clock back by an hour. The first step below meets the earlier time, and the second
    // one, after a normal advance, shows that the scene carries on from there.
    clock.setEpochMillis(clock.epochMillis() - 3'600'000);
    fixture.engine().step(kFrame);
    clock.advance(kFrame);
    fixture.engine().step(kFrame);
    ASSERT_TRUE(watched);
    EXPECT_GE(watched->getAliveTime(), alive);
    // Two steps are made, so the age may grow by two frames and one more for slack. Taking the
    // clock's difference as it is would move the fish back by 3600 seconds.
    EXPECT_LE(watched->getAliveTime(), alive + 3 * kFrame);
    ASSERT_TRUE(bullet);
    // Board y runs down, so a smaller y means that the bullet flew on upwards.
    EXPECT_LT(bullet->getY(), bulletY);
}

TEST_F(CatchFishViewTest, ATopSeatSeesTheBoardTurnedAndShootsWhereItTaps) {
    frames(2);
    // The room as the server would describe it to a player in seat 1.
    catch_fish::RoomInfo described;
    room().describe(described);
    for (auto& player : *described.mutable_players())
        if (player.role_id() == roleId) player.set_pos(1);
    // Builds a new scene from the changed description while the server still has the player in his
    // old seat. The scene must therefore be fetched after this call.
    ctrls().get<GameCtrl>().enterRoom(&described, false, CATCH_FISH_VIEW);
    frames(2);
    CatchFishView& turned = scene();
    ASSERT_TRUE(model().isRotate());
    EXPECT_EQ(turned.rotation(), 180);
    FishObject* fish = swimmer();
    ASSERT_NE(fish, nullptr);
    // Board point (x, y) shows at (1024 - x, y) on the screen.
    const Vec2 screen = turned.fishLayer().toWorld(fish->position());
    // A fish at board (300, 200) has its node at (300, 376), as node y runs up. Turning that by
    // 180 degrees about the centre of the 1024 by 576 board gives (724, 200) on the screen.
    EXPECT_NEAR(screen.x, 1024 - fish->getX(), 0.5);
    EXPECT_NEAR(screen.y, fish->getY(), 0.5);

    countShots();
    tap({600, 400});
    ASSERT_EQ(ownShots, 1);
    const Ref<BulletObject> bullet(turned.bullets().front());
    const Vec2 from = turned.bulletLayer().toWorld(bullet->position());
    frames(0.1);
    ASSERT_TRUE(bullet);
    const Vec2 to = turned.bulletLayer().toWorld(bullet->position());
    // On the screen it leaves the own cannon (seat 1 turned: bottom right) towards the tap.
    const Vec2 cannon{724, 0};
    // Compares the direction of flight between two moments, so the place where the bullet starts
    // does not count. From (724, 0) to (600, 400) it is atan2(400, -124), about 1.87 radians or
    // 107 degrees. The tolerance is about one degree.
    EXPECT_NEAR(std::atan2(to.y - from.y, to.x - from.x), std::atan2(400 - cannon.y, 600 - cannon.x), 0.02);
    shots.shoot("catch_fish_view_top_seat");
}

TEST_F(CatchFishViewTest, ACatchShowsCoinsByTheOddsFliesThemHomeAndKillsTheFish) {
    frames(3);
    const struct {
        int type;
        size_t coins;
    } odds[] = {{1, 2}, {5, 3}, {16, 5}, {17, 8}, {23, 10}};
    int32_t objectId = 900000;
    for (const auto& c : odds) {
        // A fish of that type on the board, caught by the player.
        model().onFishBorn({FishInfo{.objectId = ++objectId,
                                     .type = c.type,
                                     .pathId = 2,
                                     .bornTime = static_cast<int64_t>(model().getNowTime() * 100) - 300}});
        frames(0.1);
        ASSERT_NE(scene().fish(objectId), nullptr) << c.type;
        const Ref<FishObject> caught(scene().fish(objectId));
        model().onDrop({.roleId = roleId, .drops = {{.fishId = objectId, .gold = 100}}});
        EXPECT_EQ(coins().size(), c.coins) << c.type;
        // The fish leaves the scene's lookup at once, while its node lives on to play its death.
        // That is why the Ref is taken before the drop.
        EXPECT_EQ(scene().fish(objectId), nullptr) << c.type;
        EXPECT_TRUE(caught && caught->isDead()) << c.type;
        // They reach the cannon and are free again.
        frames(4);
        EXPECT_TRUE(coins().empty()) << c.type;
    }
    // The pool grew to the largest shower and no further.
    EXPECT_EQ(scene().coinPoolSize(), 10U);
}

TEST_F(CatchFishViewTest, ACatchOffTheBoardShowsTenCoinsAtTheCentreAndItsBirthNeverComes) {
    frames(1);
    model().onDrop({.roleId = roleId, .drops = {{.fishId = 777777, .gold = 40}}});
    std::vector<Vec2> shown = coins();
    ASSERT_EQ(shown.size(), 10U);
    // The order of the layer's children says nothing about their places, so the coins are sorted
    // from left to right first.
    std::sort(shown.begin(), shown.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    for (size_t i = 0; i < shown.size(); ++i) {
        // The row starts at 242 and ends at 782 in steps of 60. Its middle is (242 + 782) / 2 =
        // 512, the centre of the board.
        EXPECT_NEAR(shown[i].x, 512 - 270 + 60 * static_cast<double>(i), 1e-3);
        EXPECT_NEAR(shown[i].y, 288, 1e-3);
    }
    // The birth arrives after the catch of the same id. The scene has to remember the caught id,
    // or a fish already paid out would swim onto the board.
    model().onFishBorn({FishInfo{
        .objectId = 777777, .type = 1, .pathId = 2, .bornTime = static_cast<int64_t>(model().getNowTime() * 100)}});
    frames(0.5);
    EXPECT_EQ(scene().fish(777777), nullptr);
}

TEST_F(CatchFishViewTest, CatchesWorthThirtyShotsCallTheWheelAndOnesWithoutGoldShowNothing) {
    frames(3);
    std::vector<PlayAwardInfo> wheels;
    model().addEventListener(CatchFishModel::EVENT_PLAY_AWARD, listening,
                             [&](const PlayAwardInfo& award) { wheels.push_back(award); });
    auto born = [&](int32_t id, int type) {
        // Births are dated three seconds back, so that the fish are on the board after the next
        // few frames and the drops below find them.
        model().onFishBorn({FishInfo{.objectId = id,
                                     .type = type,
                                     .pathId = 2,
                                     .bornTime = static_cast<int64_t>(model().getNowTime() * 100) - 300}});
    };
    born(800001, 16);  // odds 20
    born(800002, 8);   // odds 10
    born(800003, 15);  // odds 18
    born(800004, 12);  // odds 12
    frames(0.1);
    // Without gold the fish swim on and nothing shows.
    model().onDrop({.roleId = roleId, .drops = {{.fishId = 800003, .gold = 0}, {.fishId = 800004, .gold = 0}}});
    EXPECT_TRUE(coins().empty());
    EXPECT_NE(scene().fish(800003), nullptr);
    EXPECT_TRUE(wheels.empty());
    // Twenty and ten make thirty.
    model().onDrop({.roleId = roleId, .drops = {{.fishId = 800001, .gold = 200}, {.fishId = 800002, .gold = 100}}});
    ASSERT_EQ(wheels.size(), 1U);
    EXPECT_EQ(wheels[0].index, model().getSelfViewPos());
    EXPECT_EQ(wheels[0].award, 300);
    // Eighteen and twelve make thirty as well; a crit shows its badge beside the label.
    model().onDrop(
        {.roleId = roleId, .drops = {{.fishId = 800003, .gold = 180, .crit = 2}, {.fishId = 800004, .gold = 1}}});
    EXPECT_EQ(wheels.size(), 2U);
    // A catch of someone not in the room shows nothing.
    model().onDrop({.roleId = 424242, .drops = {{.fishId = 1, .gold = 5}}});
    EXPECT_EQ(wheels.size(), 2U);
    frames(0.6);
    shots.shoot("catch_fish_view_labels");
}

TEST_F(CatchFishViewTest, TreasureCardsFlyToTheCatcherAndCountForThePlayer) {
    frames(1);
    RoleModel& role = ctrls().get<RoleCtrl>().getModel();
    const int64_t before = role.getTreasure();
    auto awards = [&] {
        std::vector<CatchAwardDrop*> found;
        // Gathers the cards in child order, so index 0 is the first drop and index 1 the second.
        for (const auto& child : scene().dropLayer().children())
            if (auto* drop = dynamic_cast<CatchAwardDrop*>(child.get())) found.push_back(drop);
        return found;
    };
    model().onDropThreasure({.roleId = roleId, .fishId = 1, .treasure = 1});
    model().onDropThreasure({.roleId = roleId, .fishId = 2, .treasure = 3});
    ASSERT_EQ(awards().size(), 2U);
    EXPECT_EQ(awards()[0]->amountText(), nullptr);
    ASSERT_NE(awards()[1]->amountText(), nullptr);
    EXPECT_EQ(dynamic_cast<Text*>(awards()[1]->amountText())->text(), "x3");
    // Read before any frame is stepped: the 1 and the 3 are counted when the drop arrives, not
    // when the cards land.
    EXPECT_EQ(role.getTreasure(), before + 4);
    frames(4);
    EXPECT_TRUE(awards().empty());
}

TEST_F(CatchFishViewTest, AHandlerThatChangesTheRoomInsideTheFrameLeavesNothingBehind) {
    frames(2);
    catch_fish::RoomInfo described;
    room().describe(described);
    // Puts a bullet in the air, so that the old scene is torn down with a shot under way.
    tap({512, 300});
    const Ref<CatchFishView> first(&scene());
    // The old scene is still inside its own frame when this runs from the update of its layer. It
    // has to survive until that frame is done and be gone soon after, which the empty Ref below
    // shows. The description is captured by reference and lives until the end of the test.
    hud().onUpdate = [&] { ctrls().get<GameCtrl>().enterRoom(&described, false, CATCH_FISH_VIEW); };
    frames(0.1);
    EXPECT_FALSE(first);
    frames(1);
    EXPECT_GT(scene().fishCount(), 0U);
}

TEST_F(CatchFishViewTest, AHitThatReachesFurtherFishCastsNetsOnThemAndAClosedConnectionStopsTheBullets) {
    frames(3);
    std::vector<FishObject*> fish = scene().getViewPortFishes();
    ASSERT_GE(fish.size(), 2U);
    const size_t before = scene().fishLayer().childCount();
    model().onHit(
        {.roleId = roleId,
         .hits = {{.fishId = fish[0]->getObjectId(), .bulletType = 1, .extraFishes = {fish[1]->getObjectId()}}}});
    // The further fish blushes, linked to the struck one and under a net of the shooter's cannon; it dies only with
    // its catch.
    EXPECT_NE(fish[1]->color(), colors::white);
    // The two new children are the link between the fish and the net over the further one.
    EXPECT_EQ(scene().fishLayer().childCount(), before + 2);
    EXPECT_FALSE(fish[1]->isDead());

    tap({512, 300});
    ASSERT_FALSE(scene().bullets().empty());
    const Ref<FishObject> swimming(fish[1]);
    const double alive = swimming->getAliveTime();
    server.dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return scene().isStopped(); }));
    EXPECT_TRUE(scene().bullets().empty());
    frames(0.5);
    ASSERT_TRUE(swimming);
    // The closed connection clears the bullets and stops the fire, but the fish go on swimming
    // along their paths.
    EXPECT_GT(swimming->getAliveTime(), alive);
    const int shots = ownShots;
    touch(TouchPhase::began, {400, 300});
    frames(1);
    touch(TouchPhase::ended, {400, 300});
    // Held fire stops for good; the closing tap still goes out, as taps check nothing.
    EXPECT_LE(ownShots, shots + 1);
}

TEST_F(CatchFishViewTest, AnotherPlayersShotsFlyFromHisSeatUntilHeLeaves) {
    frames(1);
    constexpr int32_t other = 555;
    // Seat 1 is at the top of the board. The cannon type given here is what the bullet's type is
    // checked against below.
    model().onPlayerEnter({.roleId = other, .pos = 1, .gold = 1000, .gunType = 2, .gunLevel = 10});
    // With y running up, 4.5 radians is about 258 degrees: almost straight down and a little to
    // the left.
    model().onFire({.roleId = other, .fireAngle = 4.5, .fireTime = model().getNowTime()});
    frames(0.1);
    std::vector<BulletObject*> his;
    for (BulletObject* bullet : scene().bullets())
        if (bullet->getOwner() == other) his.push_back(bullet);
    ASSERT_EQ(his.size(), 1U);
    // From seat 1 at the top left of the board, downwards.
    EXPECT_NEAR(his[0]->getX(), 300, 30);
    EXPECT_LT(his[0]->getY(), 100);
    EXPECT_EQ(his[0]->getType(), 2);
    const Ref<BulletObject> flying(his[0]);
    model().onPlayerLeave(other);
    frames(0.1);
    EXPECT_FALSE(flying);
}

TEST_F(CatchFishViewTest, ABossKilledByAnotherDiesOnTheBoardWithoutAPopup) {
    frames(3);
    FishObject* fish = swimmer();
    ASSERT_NE(fish, nullptr);
    const Ref<FishObject> boss(fish);
    const int32_t bossId = fish->getObjectId();
    // The kill is reported by the boss feature's model and not as a drop, yet the scene treats the
    // fish as caught: out of the lookup at once, then dying on the board until the frames at the
    // end remove it.
    ctrls().get<BossCtrl>().getModel().killBoss({.bossId = bossId, .roleId = 424242});
    EXPECT_EQ(scene().fish(bossId), nullptr);
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->isDead());
    EXPECT_FALSE(fixture.viewMgr().isOpen(AWARDS_VIEW));
    // A kill of a fish that is not on the board shows nothing.
    ctrls().get<BossCtrl>().getModel().killBoss({.bossId = 123456, .roleId = roleId});
    frames(3);
    EXPECT_FALSE(boss);
}

TEST_F(CatchFishViewTest, ABossRecordTheServerRefusesShowsItsTipAndTellsNothing) {
    bool told = false;
    ctrls().get<BossCtrl>().getModel().addEventListener(BossModel::EVENT_KILL_INFO, listening, [&] { told = true; });
    // Must be set before the request goes out. The round trip then brings the refusal back, so the
    // event has had its chance to fire when the flag is read.
    server.state().faults().refuseRequests(M_Boss::getKillInfo.id, SystemError::illegalOperation);
    ctrls().get<BossCtrl>().getKillInfo();
    roundTrip();
    EXPECT_FALSE(told);
    EXPECT_FALSE(tips(1).empty());
}

}  // namespace
}  // namespace ondavel::test
