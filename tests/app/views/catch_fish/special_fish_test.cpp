// The special fish, built from a birth as the scene makes them, on the manual clock over the shipped tables and
// pictures: their plates and children, turning, hit boxes, tints, deaths and links.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <typeinfo>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/models/catch_fish/catch_fish_model.h"
#include "app/models/catch_fish/fish_info.h"
#include "app/views/catch_fish/award_fish_object.h"
#include "app/views/catch_fish/compose_fish_object.h"
#include "app/views/catch_fish/fish_board.h"
#include "app/views/catch_fish/fish_factory.h"
#include "app/views/catch_fish/fish_link.h"
#include "app/views/catch_fish/four_fish_object.h"
#include "app/views/catch_fish/global_bomb_object.h"
#include "app/views/catch_fish/local_bomb_object.h"
#include "app/views/catch_fish/same_fish_object.h"
#include "app/views/catch_fish/shadow_layer.h"
#include "app/views/catch_fish/three_fish_object.h"
#include "app/views/component/animation_mgr.h"
#include "config/animation_row.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/sprite.h"
#include "lib/filters/filters.h"
#include "support/app/app_fixture.h"
#include "support/app/shots.h"
#include "support/captured_log.h"
#include "support/paths.h"

namespace ondavel::test {
namespace {

// One step of the manual clock, in seconds. Time runs on two separate tracks here:
// FishObject::update moves a fish along its path, while run() advances animations, fades and
// turns. A test that calls just one of them freezes the other, and many expectations rely on that.
constexpr double kFrame = 1.0 / 60;
// Degrees in a radian: multiply to turn radians into degrees, divide for the way back.
constexpr double kDegrees = 180 / std::numbers::pi;

// Left to right along y = 300 for 4 s, then up the screen for 4 s.
const char* const kRightThenUp = "{{100,300,300,300,500,300,time=4.0},{500,200,500,100,time=4.0}}";
// Up and to the right at 45 degrees.
const char* const kDiagonal = "{{200,500,300,400,600,100,time=8.0}}";

// Throws instead of asserting, because gtest's fatal assertions work only in functions that return
// void; gtest reports the exception as a failure of the running test.
PathCurve curve(std::string_view text) {
    auto path = PathCurve::parse(text);
    if (!path) throw std::runtime_error("bad path text in the test");
    return *path;
}

// The scene's answers, over the fish it is given: born fish only, by the rules the scene keeps.
class Board : public FishBoard {
public:
    // Plain pointers in order of birth; the fish layer owns the fish. An entry must be erased or
    // the list cleared before its fish is destroyed if the list is still to be used.
    std::vector<FishObject*> fishes;
    // The radius of the last range query, empty if there was none. It is mutable because the
    // queries are const, and it lets a test tell a bomb that asked by radius from one that did
    // not.
    mutable std::optional<double> askedRadius;

    std::vector<FishObject*> getSameFishes(int type) const override {
        return pick([&](const FishObject& f) { return f.getType() == type; });
    }
    // Measures from centre to centre, with the limit itself included. The asking fish lies at
    // distance 0, so it would be in its own answer if it were still on the list.
    std::vector<FishObject*> getRangeFishes(const FishObject& fish, double radius) const override {
        askedRadius = radius;
        return pick(
            [&](const FishObject& f) { return std::hypot(f.getX() - fish.getX(), f.getY() - fish.getY()) <= radius; });
    }
    // Goes by the fish's centre, with the edges of the 1024 by 576 board included: x = 1000 is in,
    // x = 1100 is out.
    std::vector<FishObject*> getViewPortFishes() const override {
        return pick(
            [](const FishObject& f) { return f.getX() >= 0 && f.getX() <= 1024 && f.getY() >= 0 && f.getY() <= 576; });
    }

private:
    // Keeps the order of the list and drops unborn fish before the filter sees them.
    std::vector<FishObject*> pick(const std::function<bool(const FishObject&)>& keep) const {
        std::vector<FishObject*> out;
        for (FishObject* f : fishes)
            if (f->isBorned() && keep(*f)) out.push_back(f);
        return out;
    }
};

// The fish get pointers to the board and the model, which are members here. The destructor body
// removes the layer before any member is destroyed, so fish still in the layer do not outlive what
// they point to.
class SpecialFishTest : public ::testing::Test {
protected:
    // The layer is a reference into the fixture's stage, so the fixture must be declared, and thus
    // constructed, before it.
    SpecialFishTest() : layer(fixture.engine().stage().add<Node>()) {
        // The aim marker's frame comes with the heads-up layer's art.
        auto aim = std::make_shared<SpriteFrame>();
        aim->originalSize = {40, 40};
        fixture.engine().frames().add("catch_fish_ui/fish_aim.png", aim);
    }
    ~SpecialFishTest() override { layer.removeFromParent(); }

    // A fish of a birth, as the scene makes it: through the factory, into the fish layer at its depth.
    FishObject& born(const FishInfo& info, std::optional<PathCurve> path = std::nullopt) {
        FishObjectParams params{.view = &board,
                                .model = &model,
                                .objectId = info.objectId,
                                .type = info.type,
                                .pathId = info.pathId,
                                .bornX = info.bornX,
                                .bornY = info.bornY,
                                .rotation = info.rotation,
                                .children = info.children,
                                .pathConf = std::move(path)};
        auto fish = createFishObject(params);
        if (!fish) throw std::runtime_error("the fish was not made");
        // Read before the move: once the pointer has been handed to add(), there is no fish behind
        // it to ask for its depth.
        const int z = fish->getZOrder();
        FishObject& added = layer.add(std::move(fish), z);
        // Tests index this list by order of birth, so the order of the born() calls matters.
        board.fishes.push_back(&added);
        return added;
    }
    template <class T>
    T& born(int type, std::vector<int> children, const char* path = kRightThenUp) {
        // The cast checks what the factory made: asking for FishObject takes any kind, asking for
        // a derived class fails on any other. The fish is already in the layer and on the board by
        // then.
        auto* fish = dynamic_cast<T*>(&born({.type = type, .children = std::move(children)}, curve(path)));
        if (!fish) throw std::runtime_error("the factory made another class");
        return *fish;
    }
    // The scene takes a dying fish off its list before it calls playDie.
    void kill(FishObject& fish) {
        // Erasing first keeps the dying fish out of the board queries its own death sets off. It
        // also changes the list, so a loop that kills must walk a list of its own.
        std::erase(board.fishes, &fish);
        fish.playDie();
    }
    void run(double seconds) {
        // The small tolerance absorbs rounding: sixty additions of 1/60 may end just under 1, and
        // without it a run of one second could take a 61st frame.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            animationMgr().update(kFrame);
            fixture.engine().step(kFrame);
        }
    }
    // Swims every fish of the board on by `seconds`, frame by frame.
    void swim(double seconds) {
        // Moves each fish first and then runs one frame of animation, so both tracks advance by
        // the same time. No fish may leave the list inside the loop.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            for (FishObject* fish : board.fishes) fish->update(kFrame);
            run(kFrame);
        }
    }
    // Links are direct children of the fish layer, not of the fish that cast them, so they are
    // found there by their animation id. Those of all fish come back together.
    std::vector<AnimationView*> links() {
        std::vector<AnimationView*> found;
        for (const auto& child : layer.children())
            if (auto* view = dynamic_cast<AnimationView*>(child.get()); view && view->resId() == FISH_LINK_ANIMATION)
                found.push_back(view);
        return found;
    }
    // The shipped fish table with changes, in front of the shipped one; before the first fish.
    void useFishRows(const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(resDir() / "config" / "fish.json");
        auto rows = nlohmann::json::parse(in);
        change(rows);
        const auto folder = scratchDir();
        // An output stream does not create missing folders, so the folder has to exist before the
        // write.
        std::filesystem::create_directories(folder / "config");
        // The stream is a temporary, closed at the end of the statement, so the table is complete
        // on disk before its folder joins the search path.
        std::ofstream(folder / "config" / "fish.json") << rows.dump();
        // Placed in front, so a lookup of config/fish.json meets this copy before the shipped one.
        fixture.engine().files().addSearchPath(folder, FileSystem::Place::front);
    }

    AppFixture fixture;
    Shots shots;
    Node& layer;
    CatchFishModel model;
    Board board;
};

TEST_F(SpecialFishTest, TheFactoryPicksTheClassByType) {
    // The type is held by reference because std::type_info cannot be copied.
    const struct {
        int type;
        const std::type_info& kind;
    } cases[] = {
        {101, typeid(SameFishObject)},  {102, typeid(ThreeFishObject)},  {103, typeid(FourFishObject)},
        {104, typeid(LocalFishObject)}, {105, typeid(GlobalFishObject)}, {106, typeid(ComposeFishObject)},
        {201, typeid(AwardFishObject)}, {1, typeid(FishObject)},         {24, typeid(FishObject)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // No curve is given, so the path comes from the table by its id. Four children are enough
        // for the largest plate set.
        auto fish = createFishObject({.type = c.type, .pathId = 1, .children = {1, 3, 4, 5}});
        ASSERT_NE(fish, nullptr);
        const FishObject& made = *fish;
        // typeid on a reference to a polymorphic object gives its exact class, so a derived class
        // in place of a plain FishObject would fail here, where a dynamic_cast would let it
        // through.
        EXPECT_EQ(typeid(made), c.kind);
        EXPECT_EQ(fish->getType(), c.type);
    }
    CapturedLog expected;
    // Both ways to get no fish: a known type on a path id that does not exist, and an unknown type
    // on a good path. The log text is checked for the first.
    EXPECT_EQ(createFishObject({.type = 102, .pathId = 9999, .children = {1, 3, 4}}), nullptr);
    EXPECT_EQ(createFishObject({.type = 777, .pathId = 1}), nullptr);
    EXPECT_TRUE(expected.contains("the path[9999] of fish[102] is invalid"));
}

// The expected places follow from the layout. Three plates sit on a circle of radius 65 at 0, 120
// and 240 degrees, so the second is at (65 * -0.5, 65 * 0.866) = (-32.5, 56.29). Four plates stand
// in a column 110 apart around the centre: -165, -55, 55, 165.
TEST_F(SpecialFishTest, PlatesCarryFishDrawnFromTheirOwnRows) {
    const struct {
        int type;
        std::vector<int> children;
        std::vector<Vec2> plates;
    } cases[] = {
        {102, {1, 3, 4}, {{65, 0}, {-32.5F, 56.29F}, {-32.5F, -56.29F}}},
        {103, {1, 3, 4, 5}, {{0, -165}, {0, -55}, {0, 55}, {0, 165}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto& group = born<PlateGroupFishObject>(c.type, c.children);
        // The plates come with birth, which is the first update at a time past zero, not with
        // construction.
        EXPECT_TRUE(group.getPlates().empty());
        group.update(1);
        // No fade-in: the group shows at once.
        EXPECT_EQ(group.opacity(), 255);
        const auto plates = group.getPlates();
        ASSERT_EQ(plates.size(), c.plates.size());
        ASSERT_EQ(group.getFishes().size(), c.children.size());
        for (size_t i = 0; i < plates.size(); ++i) {
            EXPECT_NEAR(plates[i]->x(), c.plates[i].x, 0.01);
            EXPECT_NEAR(plates[i]->y(), c.plates[i].y, 0.01);
            const auto& child = group.getFishes()[i];
            const Fish* row = _C<Fish>().find(c.children[i]);
            const AnimationRow* anim = _C<AnimationRow>().find(row->moveAnim);
            EXPECT_EQ(child.row, row);
            EXPECT_EQ(child.sprite->parent(), plates[i]);
            EXPECT_EQ(child.sprite->resId(), row->moveAnim);
            EXPECT_TRUE(animationMgr().contains(child.sprite->getAnimation()));
            // The drawn size is 0.8 of the animation row's own scale, so a row with a scale of 0.5
            // would give 0.4.
            EXPECT_FLOAT_EQ(child.sprite->scaleX(), static_cast<float>(0.8 * anim->scale));
            EXPECT_EQ(child.sprite->anchor(), Vec2(static_cast<float>(row->anchorX), static_cast<float>(row->anchorY)));
            // Half the plate's size, since a child's position counts from the plate's corner and
            // not from its middle.
            EXPECT_EQ(child.sprite->position(), Vec2(plates[i]->size().width / 2, plates[i]->size().height / 2));
        }
        if (hasFilter("DROP_SHADOW")) {
            // Each plate's shadow lies right of and below it, beneath the fish, the further the deeper the group.
            EXPECT_EQ(group.getShadowCount(), plates.size());
            // The offset grows with the depth: a group at z order 5 would cast its shadows 13 to
            // the right and 13 down. The y part is subtracted because y points up in the scene,
            // unlike on the board.
            const float lift = 8.0F + static_cast<float>(group.getZOrder());
            auto& shadowLayer = ShadowLayer::of(layer);
            EXPECT_LT(shadowLayer.zOrder(), group.zOrder());
            // The plate casts the shadow the asset builder drew for it.
            const auto plateShadow = fixture.engine().frames().find("shadow/tuan_02.png");
            ASSERT_NE(plateShadow, nullptr);
            // Picks the plates' shadows by their frame, so that others in the shared layer do not
            // count. They come in the order of the plates, which the comparison by index below
            // needs.
            auto platesShadows = [&] {
                std::vector<Vec2> found;
                for (const auto& node : shadowLayer.children())
                    if (auto* s = dynamic_cast<Sprite*>(node.get()); s && s->frame() == plateShadow)
                        found.push_back(s->position());
                return found;
            };
            const std::vector<Vec2> shadows = platesShadows();
            ASSERT_EQ(shadows.size(), plates.size());
            for (size_t i = 0; i < plates.size(); ++i) {
                EXPECT_NEAR(shadows[i].x, group.x() + c.plates[i].x + lift, 0.01);
                EXPECT_NEAR(shadows[i].y, group.y() + c.plates[i].y - lift, 0.01);
            }
            // Far past the end of the eight-second path, so the group has moved out and drops its
            // shadows. The next case uses the same shadow layer, where leftovers would spoil its
            // count.
            group.update(20);
            EXPECT_TRUE(group.isMovedOut());
            EXPECT_EQ(group.getShadowCount(), 0U);
            run(kFrame);
            EXPECT_TRUE(platesShadows().empty());
        }
    }
}

// Two seconds in, the group is halfway along the leg to the right; four more bring it to six,
// halfway up the second leg. The child's rotation is 270 minus the heading in degrees: 270 when
// heading right, 180 when heading up.
TEST_F(SpecialFishTest, APlateSetKeepsItsPlaceWhileItsFishTurnWithTheHeading) {
    auto& group = born<ThreeFishObject>(102, {1, 3, 4});
    group.update(2);
    // Heading right: the fish face right, the group itself does not turn.
    EXPECT_FLOAT_EQ(group.rotation(), 0);
    for (const auto& child : group.getFishes()) EXPECT_NEAR(child.sprite->rotation(), 270, 0.5);
    const Vec2 first = group.getPlates()[0]->position();
    group.update(4);
    // The remainder wraps the difference into -180 to 180, so 90, 450 and -270 all count as
    // heading up.
    EXPECT_NEAR(std::remainder(group.getAngle() * kDegrees - 90, 360.0), 0, 1);
    EXPECT_FLOAT_EQ(group.rotation(), 0);
    EXPECT_EQ(group.getPlates()[0]->position(), first);
    for (const auto& child : group.getFishes()) EXPECT_NEAR(child.sprite->rotation(), 180, 1);
}

TEST_F(SpecialFishTest, SetsAlongTheHeadingOrSquareToTheBoardAreHitAsTheirShapeTurns) {
    // Heading 45 degrees up and right: the corner of a square box set square to the board lies outside the turned
    // box, which the three-fish turns and the four- and compose-fish do not.
    const struct {
        int type;
        bool cornerHits;
    } cases[] = {{102, false}, {103, true}, {106, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto& fish = born<FishObject>(c.type, {1, 3, 4, 5}, kDiagonal);
        fish.update(3);
        // The corner check below means something only at this heading, so the case stops here if
        // the path did not give it.
        ASSERT_NEAR(fish.getAngle() * kDegrees, 45, 1);
        // With a half of 100 the corner point is 99 right and 99 down, at right angles to the
        // heading and 99 * 1.41 = 140 from the centre. That is inside a box square to the board
        // but beyond the side of a turned one. The point along the heading is just 99 away, or 70
        // on each axis, so both kinds take it.
        const double half = fish.getWidth() / 2;
        EXPECT_TRUE(fish.checkCollison(fish.getX(), fish.getY()));
        EXPECT_EQ(fish.checkCollison(fish.getX() + half - 1, fish.getY() + half - 1), c.cornerHits);
        // Along the heading, just inside the box's half length, every shape hits.
        EXPECT_TRUE(
            fish.checkCollison(fish.getX() + (half - 1) / std::sqrt(2), fish.getY() - (half - 1) / std::sqrt(2)));
    }
    // The square box takes its borders in.
    auto& four = born<FourFishObject>(103, {1, 3, 4, 5}, kDiagonal);
    four.update(3);
    const double w = four.getWidth() / 2;
    const double h = four.getHeight() / 2;
    // Two opposite corners exactly on the border count as hits, while 0.01 beyond a side is a
    // miss.
    EXPECT_TRUE(four.checkCollison(four.getX() + w, four.getY() - h));
    EXPECT_TRUE(four.checkCollison(four.getX() - w, four.getY() + h));
    EXPECT_FALSE(four.checkCollison(four.getX() + w + 0.01, four.getY()));
    EXPECT_FALSE(four.checkCollison(four.getX(), four.getY() - h - 0.01));
}

TEST_F(SpecialFishTest, TheComposeWheelTurnsAsAWholeWithPlatesSpinningOnItsRim) {
    auto& group = born<ComposeFishObject>(106, {1, 3, 4, 5});
    group.update(2);
    // The whole group turns with the heading, as an ordinary fish.
    EXPECT_NEAR(group.rotation(), 270, 0.5);
    const auto plates = group.getPlates();
    ASSERT_EQ(plates.size(), 4U);
    // The disc is known by its frame among the group's children; the plates are its siblings and
    // not its children.
    Sprite* disc = nullptr;
    for (const auto& child : group.children())
        if (auto* s = dynamic_cast<Sprite*>(child.get());
            s && s->frame() == fixture.engine().frames().find("tuan_07.png"))
            disc = s;
    ASSERT_NE(disc, nullptr);
    EXPECT_FLOAT_EQ(disc->scaleX(), 1.5F);
    // As the plates hang on the group, the disc's scale does not reach them and has to be worked
    // in here. A disc 200 wide gives 100 * 1.5 = 150, and the plate at 80 degrees then sits at
    // about (26, 148).
    const double radius = disc->size().width / 2 * 1.5;
    // In degrees and not evenly spread: the gaps are 60, 80, 60 and 140.
    const double angles[] = {80, 140, 220, 280};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(plates[i]->x(), radius * std::cos(angles[i] / kDegrees), 0.01);
        EXPECT_NEAR(plates[i]->y(), radius * std::sin(angles[i] / kDegrees), 0.01);
        EXPECT_EQ(plates[i]->parent(), &group);
    }
    // Animation time only: the heading stays as it was, so what turns here is the wheel's own
    // spin. The remainders compare angles up to whole turns.
    run(2);
    EXPECT_NEAR(std::remainder(disc->rotation() - 90, 360.0F), 0, 1);
    EXPECT_NEAR(std::remainder(plates[0]->rotation() + 180, 360.0F), 0, 1);
    // A hit shows on what the wheel draws.
    group.playBeHit();
    const Color3 tint{0xEC, 0x6C, 0x6C};
    EXPECT_EQ(disc->color(), tint);
    EXPECT_EQ(plates[2]->color(), tint);
    EXPECT_EQ(group.getFishes()[3].sprite->color(), tint);
}

TEST_F(SpecialFishTest, AHitTintColoursWhatEachKindDraws) {
    const Color3 tint{0xEC, 0x6C, 0x6C};
    auto& three = born<ThreeFishObject>(102, {1, 3, 4});
    auto& bottle = born<SameFishObject>(101, {3});
    auto& prize = born<AwardFishObject>(201, {8});
    // Tinted before birth, they have nothing of their own to colour yet.
    three.playBeHit();
    bottle.playBeHit();
    prize.playBeHit();
    for (FishObject* fish : board.fishes) fish->update(1);
    // White shows that a hit before birth is not kept and applied later to the plates made at
    // birth.
    EXPECT_EQ(three.getPlates()[0]->color(), colors::white);

    for (FishObject* fish : board.fishes) fish->playBeHit();
    for (Sprite* plate : three.getPlates()) EXPECT_EQ(plate->color(), tint);
    for (const auto& child : three.getFishes()) EXPECT_EQ(child.sprite->color(), tint);
    EXPECT_EQ(bottle.getChild()->color(), tint);
    EXPECT_EQ(bottle.getBottle()->color(), tint);
    EXPECT_EQ(prize.getPlate()->color(), tint);
    EXPECT_EQ(prize.getPrizeImage()->color(), tint);
    // Half a second is enough for the tint to wear off; fish and animations both move on
    // meanwhile.
    swim(0.5);
    EXPECT_EQ(three.getFishes()[1].sprite->color(), colors::white);
    EXPECT_EQ(bottle.getBottle()->color(), colors::white);
    EXPECT_EQ(prize.getPrizeImage()->color(), colors::white);
}

TEST_F(SpecialFishTest, APlateSetGoesWhenItsLastChildHasDied) {
    // Type 90 swims as type 1 and has no death animation.
    useFishRows([](nlohmann::json& rows) {
        // Taken as a copy: a reference into the array could dangle once push_back makes it grow.
        auto row = rows[0];
        row["type"] = 90;
        row["dieAnim"] = 0;
        rows.push_back(row);
    });
    // A death animation lasts its plays of its frames; a fish without one fades out over 2 s.
    const auto dies = [](int type) {
        // Looks the rows up when called, which is after the changed table is in place, so type 90
        // is found.
        const Fish* row = _C<Fish>().find(type);
        if (row->dieAnim == 0) return 2.0;
        const AnimationRow* anim = _C<AnimationRow>().find(row->dieAnim);
        // The interval is in milliseconds: one play of 20 frames at 100 ms would last 2 s.
        return anim->times * anim->length * anim->interval / 1000.0;
    };
    // If both types died equally fast, the mixed case could not show that the longest death
    // decides.
    ASSERT_NE(dies(1), dies(2));
    const std::vector<int> cases[] = {{1, 2, 2}, {2, 2, 2}, {2, 90, 2}};
    for (const auto& children : cases) {
        // The set has to outlast the slowest of its children, whichever plate that one rides on.
        const double lasts = std::max({dies(children[0]), dies(children[1]), dies(children[2])});
        SCOPED_TRACE(lasts);
        auto& group = born<ThreeFishObject>(102, children);
        group.update(1);
        // Puts the aim marker on before the death, so the set also has to go on time with that
        // effect on it.
        group.playAimEffect();
        // The Ref does not keep the group alive; it turns false once the group is destroyed, which
        // makes it fit to check after the group is gone.
        const Ref<FishObject> alive(group);
        kill(group);
        EXPECT_TRUE(group.isDead());
        EXPECT_EQ(group.getShadowCount(), 0U);
        run(lasts / 2);
        ASSERT_TRUE(alive);
        // The fade spans the whole time of dying, so halfway through the opacity is about half of
        // 255.
        EXPECT_NEAR(alive->opacity(), 128, 12);
        // Stops 0.05 s short of the end, and the next run goes 0.05 s past it, which pins the
        // moment of removal from both sides.
        run(lasts / 2 - 0.05);
        ASSERT_TRUE(alive);
        run(0.1);
        EXPECT_FALSE(alive);
    }
}

TEST_F(SpecialFishTest, ABottleLinksToEveryBornFishOfItsKind) {
    auto& bottle = born<SameFishObject>(101, {3});
    EXPECT_EQ(bottle.getChildType(), 3);
    bottle.update(2);
    AnimationView* child = bottle.getChild();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->resId(), 5);
    // 0.8 of the picture, without the row's own scale.
    EXPECT_FLOAT_EQ(child->scaleX(), 0.8F);
    EXPECT_FLOAT_EQ(bottle.getBottle()->scaleX(), 0.8F);
    EXPECT_EQ(bottle.getBottle()->frame(), fixture.engine().frames().find("bottle.png"));
    EXPECT_FLOAT_EQ(bottle.rotation(), 0);
    EXPECT_NEAR(child->rotation(), 270, 0.5);
    EXPECT_NEAR(bottle.getBottle()->rotation(), 180, 0.5);

    // Same kind 30 right and 40 down; another kind; one of the kind not yet born.
    auto& near = born({.type = 3, .bornX = 30, .bornY = 40}, curve(kRightThenUp));
    auto& other = born({.type = 4, .bornX = 200}, curve(kRightThenUp));
    auto& unborn = born({.type = 3, .bornX = 300}, curve(kRightThenUp));
    near.update(2);
    other.update(2);
    // A negative step keeps the fish before its birth. It has the right type, so only the birth
    // check holds it back from getting a link.
    unborn.update(-1);
    // Saved before the death, to compare with where the link starts.
    const Vec2 from = bottle.position();
    kill(bottle);
    const auto made = links();
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0]->position(), from);
    EXPECT_EQ(made[0]->anchor(), Vec2(0, 0.5F));
    // Both fish follow the same path for the same time, so their offset stays (30, 40): the link
    // turns by atan2(40, 30) = 53.13 degrees and is stretched to a length of 50. Its anchor at the
    // middle of the left edge puts its start on the bottle.
    EXPECT_NEAR(made[0]->rotation(), std::atan2(40, 30) * kDegrees, 0.01);
    EXPECT_NEAR(made[0]->scaleX() * made[0]->size().width, 50, 0.01);

    // The child's death plays out while the bottle fades; then both go.
    const Ref<FishObject> alive(bottle);
    // The same view as before the death: the child swaps its animation in place and is not
    // replaced.
    EXPECT_EQ(child->resId(), _C<Fish>().find(3)->dieAnim);
    const double lasts = child->getTotalTime();
    // Half of the death must leave the links time to vanish, as they are expected to be gone at
    // that point.
    ASSERT_GT(lasts, 1);
    run(lasts / 2);
    EXPECT_NEAR(bottle.opacity(), 128, 12);
    EXPECT_TRUE(links().empty());
    run(lasts / 2 - 0.05);
    ASSERT_TRUE(alive);
    run(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(SpecialFishTest, BombsLinkToTheFishTheirBlastReaches) {
    const int blastRow = _C<Fish>().find(105)->deadEffect;
    ASSERT_GT(blastRow, 0);
    const struct {
        int type;
        // Offsets of further fish from the bomb, and which of them a link reaches.
        std::vector<float> offsets;
        std::vector<bool> linked;
        std::optional<double> radius;
    } cases[] = {
        // The local bomb reaches 100 board units.
        {104, {90, 150, -60}, {true, false, true}, 100},
        // The global bomb, at x = 300, reaches every fish on the board.
        {105, {700, 800, -290}, {true, false, true}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The fish of the case before are gone from the layer, so their pointers have to leave the
        // list before new ones are born.
        board.fishes.clear();
        board.askedRadius.reset();
        auto& bomb = born<FishObject>(c.type, {});
        std::vector<FishObject*> others;
        // Each fish swims the bomb's own path shifted sideways, so its distance from the bomb
        // equals its offset. The local bomb takes 90 and 60 but not 150; on the board, 300 + 700 =
        // 1000 and 300 - 290 = 10 are in, while 300 + 800 = 1100 is out.
        for (float offset : c.offsets) others.push_back(&born({.type = 1, .bornX = offset}, curve(kRightThenUp)));
        // Ten units away, within reach of both bombs, so a link to it would show up in the count.
        auto& unborn = born({.type = 1, .bornX = 10}, curve(kRightThenUp));
        for (FishObject* fish : board.fishes) fish->update(fish == &unborn ? -1 : 2);
        ASSERT_NEAR(bomb.getX(), 300, 0.5);
        // Drawn as an ordinary fish, fading in.
        EXPECT_EQ(bomb.resId(), bomb.getRow().moveAnim);
        // The fade-in runs on animation time, and update alone has not moved that yet.
        EXPECT_EQ(bomb.opacity(), 0);

        const Ref<FishObject> alive(bomb);
        kill(bomb);
        const auto made = links();
        size_t expectedLinks = 0;
        for (size_t i = 0; i < others.size(); ++i) {
            if (!c.linked[i]) continue;
            ++expectedLinks;
            // A link is recognised by its drawn length. That works because the offsets within a
            // case differ in size; two fish equally far away could not be told apart.
            const bool found = std::any_of(made.begin(), made.end(), [&](AnimationView* link) {
                return std::abs(link->scaleX() * link->size().width - std::abs(c.offsets[i])) < 0.01;
            });
            EXPECT_TRUE(found) << c.offsets[i];
        }
        // Together with the search above, this rules out extra links, to the unborn fish or to
        // those out of reach.
        EXPECT_EQ(made.size(), expectedLinks);
        EXPECT_EQ(board.askedRadius, c.radius);
        // The swim goes on while the bomb fades out over a second; no death animation of its own.
        EXPECT_EQ(bomb.resId(), bomb.getRow().moveAnim);
        AnimationView* blast = nullptr;
        for (const auto& child : layer.children())
            if (auto* view = dynamic_cast<AnimationView*>(child.get()); view && view->resId() == blastRow) blast = view;
        // Null for the local bomb, so a false Ref alone does not mean that a blast has ended; the
        // loop below checks blast as well.
        const Ref<AnimationView> effect(blast);
        if (c.type == 105) {
            ASSERT_NE(blast, nullptr);
            // The middle of the 1024 by 576 board, wherever the bomb itself was.
            EXPECT_EQ(blast->position(), Vec2(512, 288));
            EXPECT_EQ(blast->anchor(), Vec2(0.5F, 0.5F));
            EXPECT_EQ(blast->zOrder(), bomb.zOrder() + 1000);
        } else {
            EXPECT_EQ(blast, nullptr);
        }
        // The bomb fades out over a second, the blast plays its count; each then goes.
        const double blastTime = blast ? blast->getTotalTime() : 0;
        std::optional<double> bombGone;
        std::optional<double> blastGone;
        // The time starts at one frame because the check comes after the frame has run. Each end
        // is noted once, at the first frame that finds the object gone, hence the margin of two
        // frames.
        for (double t = kFrame; t < 2.5; t += kFrame) {
            run(kFrame);
            if (!alive && !bombGone) bombGone = t;
            if (blast && !effect && !blastGone) blastGone = t;
        }
        ASSERT_TRUE(bombGone.has_value());
        EXPECT_NEAR(*bombGone, 1, 2 * kFrame);
        if (blast) {
            ASSERT_TRUE(blastGone.has_value());
            EXPECT_NEAR(*blastGone, blastTime, 2 * kFrame);
        }
        EXPECT_TRUE(links().empty());
        // Clears the layer for the next case, whose searches go through all of its children.
        for (FishObject* fish : board.fishes) fish->removeFromParent();
        run(kFrame);
    }
}

TEST_F(SpecialFishTest, APrizeFishCarriesItsPrizeOnATurningHalo) {
    auto& prize = born<AwardFishObject>(201, {8});
    // Icon and prize row are known before the first update, whereas the picture is checked only
    // after birth.
    EXPECT_EQ(prize.getDropIcon(), "prize_big_08");
    EXPECT_EQ(prize.getPrize()->name, _C<Prize>().find(8)->name);
    prize.update(2);
    ASSERT_NE(prize.getPrizeImage()->frame(), nullptr);
    EXPECT_TRUE(fixture.engine().textures().contains("icon/prize_08.png"));
    EXPECT_EQ(prize.getPlate()->frame(), fixture.engine().frames().find("boss.png"));
    EXPECT_EQ(prize.opacity(), 0);
    // Plate and prize turn with the fish.
    EXPECT_NEAR(prize.rotation(), 270, 0.5);
    // Long enough for the fade-in to finish and for the halo to come to 90 degrees, up to whole
    // turns; the fish itself does not swim meanwhile.
    run(1.25);
    EXPECT_EQ(prize.opacity(), 255);
    EXPECT_NEAR(std::remainder(prize.getPlate()->rotation() - 90, 360.0F), 0, 1);

    const Ref<FishObject> alive(prize);
    prize.playAimEffect();
    kill(prize);
    EXPECT_FALSE(prize.canAim());
    // The fade takes two seconds: the fish is still there at 1.95 and gone at 2.05.
    run(1.95);
    ASSERT_TRUE(alive);
    run(0.1);
    EXPECT_FALSE(alive);
}

TEST_F(SpecialFishTest, ABadChildTypeOrPrizeRowIsLoggedAndSkipped) {
    CapturedLog expected;
    auto& three = born<ThreeFishObject>(102, {1, 999, 3});
    // The two that follow fall short in other ways: a set of four with two children and a prize
    // fish with none. A missing entry is reported as type or prize 0.
    auto& four = born<FourFishObject>(103, {1, 3});
    auto& bottle = born<SameFishObject>(101, {999});
    auto& prize = born<AwardFishObject>(201, {99});
    auto& empty = born<AwardFishObject>(201, {});
    for (FishObject* fish : board.fishes) fish->update(2);
    EXPECT_TRUE(expected.contains("fish[102]:the child fish type [999] is invalid"));
    EXPECT_TRUE(expected.contains("fish[103]:the child fish type [0] is invalid"));
    EXPECT_TRUE(expected.contains("fish[101]:the child fish type [999] is invalid"));
    EXPECT_TRUE(expected.contains("fish[201]:the prize [99] is invalid"));
    EXPECT_TRUE(expected.contains("fish[201]:the prize [0] is invalid"));
    // Every plate is there; the fish that have rows ride theirs.
    EXPECT_EQ(three.getPlates().size(), 3U);
    ASSERT_EQ(three.getFishes().size(), 2U);
    // The bad child leaves no gap: the fish at index 1 is the third child. Fish and plates
    // therefore match by index only when all the rows were found.
    EXPECT_EQ(three.getFishes()[1].row->id, 3);
    EXPECT_EQ(four.getPlates().size(), 4U);
    EXPECT_EQ(four.getFishes().size(), 2U);
    EXPECT_EQ(bottle.getChild(), nullptr);
    EXPECT_NE(bottle.getBottle(), nullptr);
    EXPECT_EQ(prize.getPrizeImage(), nullptr);
    EXPECT_EQ(prize.getDropIcon(), "");
    EXPECT_EQ(empty.getPrize(), nullptr);

    // They still swim, take hits and die.
    const Ref<FishObject> a(three);
    const Ref<FishObject> b(bottle);
    const Ref<FishObject> c(prize);
    for (FishObject* fish :
         {static_cast<FishObject*>(&three), static_cast<FishObject*>(&bottle), static_cast<FishObject*>(&prize)}) {
        // The loop walks its own short list, since kill() erases from the board's list and would
        // upset a loop over that.
        fish->playBeHit();
        kill(*fish);
    }
    // Has to cover the slowest of the three deaths.
    run(3.1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
}

TEST_F(SpecialFishTest, ADyingSetLeftBehindByItsLayerCallsNothingBack) {
    // Both deaths wait on the animations of children, so tearing the layer down midway leaves them
    // unfinished.
    auto& group = born<ThreeFishObject>(102, {1, 2, 2});
    auto& bottle = born<SameFishObject>(101, {3});
    group.update(1);
    bottle.update(1);
    kill(group);
    kill(bottle);
    run(0.3);
    layer.removeAllChildren();
    // The pointers dangle once the layer has dropped its children.
    board.fishes.clear();
    // Runs on past the deaths so that anything still scheduled would come due. There is no
    // expectation to check; a call into a destroyed fish would have to show itself as a crash.
    run(4);
}

TEST_F(SpecialFishTest, SpecialFishSwimTheSea) {
    // A backdrop at depth -10, beneath the fish, for the pictures.
    layer.add(std::make_unique<ColorLayer>(Color4{18, 78, 120, 255}, Size{1024, 576}), -10);
    // Each kind on a path of its own that brings it to its place on the board a second in.
    const struct {
        FishInfo info;
        float x, y;
        // The heading, in degrees counter-clockwise from right.
        double heading;
    } births[] = {
        {{.type = 106, .children = {13, 14, 15, 16}}, 190, 300, 20},
        {{.type = 103, .children = {3, 5, 7, 8}}, 455, 290, 160},
        {{.type = 102, .children = {9, 10, 12}}, 690, 150, -30},
        {{.type = 101, .children = {6}}, 690, 440, 0},
        {{.type = 104}, 880, 330, 120},
        {{.type = 105}, 905, 125, 200},
        {{.type = 201, .children = {7}}, 900, 490, 0},
        // What the bottle and the bombs take along.
        {{.type = 6}, 560, 530, 10},
        {{.type = 6}, 280, 535, -10},
        {{.type = 3}, 805, 265, 60},
    };
    for (const auto& b : births) {
        const double h = b.heading / kDegrees;
        // Half of the path as a vector 80 long; y is negated because it points down on the board
        // while headings count counter-clockwise.
        const double dx = 80 * std::cos(h);
        const double dy = -80 * std::sin(h);
        // Doubled braces print as single ones. The fish at (690, 440) heading 0 gets
        // {{610,440,663.33,441,770,440,time=2.0}}, with more decimals: from 80 before its place to
        // 80 beyond it, so that one second is the middle of the swim.
        const auto text = fmt::format("{{{{{},{},{},{},{},{},time=2.0}}}}", b.x - dx, b.y - dy, b.x - dx / 3,
                                      b.y - dy / 3 + 1, b.x + dx, b.y + dy);
        // Stops 0.05 s short of the full second, which the swim below adds frame by frame for all
        // fish together.
        born(b.info, curve(text)).update(0.95);
    }
    swim(0.05);
    for (FishObject* fish : board.fishes) {
        EXPECT_TRUE(fish->getX() > 0 && fish->getX() < 1024 && fish->getY() > 0 && fish->getY() < 576);
    }
    // No update here, so the fish hold their places while their fades and turns go on.
    run(1.1);
    // The second birth, the set of four, is shown tinted by a hit.
    board.fishes[1]->playBeHit();
    shots.shoot("special_fish_swim");
    // A moment into the deaths of the special fish, with their links.
    const std::vector<FishObject*> special(board.fishes.begin(), board.fishes.begin() + 7);
    // Each fish leaves the board before it dies, so the links of later ones reach only those not
    // yet killed.
    for (FishObject* fish : special) kill(*fish);
    // Short enough that the links are still on screen for the picture.
    run(0.15);
    EXPECT_FALSE(links().empty());
    shots.shoot("special_fish_die");
}

}  // namespace
}  // namespace ondavel::test
