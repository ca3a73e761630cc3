// The award popups: which one showAwards opens, their entrance, closing by touch or timer with the callback run once,
// and the grid's layout.
#include <gtest/gtest.h>

#include "app/views/component/award_gun_view.h"
#include "app/views/component/award_view.h"
#include "app/views/component/awards_view.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/logged_errors.h"
#include "support/touches.h"

namespace ondavel {
namespace {

constexpr Vec2 kCentre{512, 288};

// Throws when the name is missing and also when the node is of another type: dynamic_cast gives
// null in both cases. A wrong name thus fails the test with a message instead of dereferencing
// null.
template <class T>
T& childOf(Node& view, std::string_view name) {
    auto* found = dynamic_cast<T*>(ViewBase::seekChild(&view, name));
    if (!found) throw std::runtime_error("no node " + std::string(name));
    return *found;
}

// Measures the picture through a throwaway ImageView, so the expected icon size follows the art
// file instead of a number fixed here.
Size pictureSize(std::string_view file) {
    return ImageView(file).size();
}

}  // namespace

TEST(ShowAwards, PicksThePopupByWhatWasWon) {
    test::AppFixture app;
    ViewMgr& views = app.viewMgr();
    // With no icon or name given, goods 1 gets its picture from its id, and the caption is the
    // amount alone: 5000 becomes "x5000".
    ViewBase& single = views.showAwards({.awards = {{.goodsId = 1, .amount = 5000}}});
    EXPECT_EQ(single.name(), "AWARD_VIEW");
    EXPECT_EQ(single.zOrder(), 8);
    EXPECT_EQ(childOf<Text>(single, "txtDesc").text(), "x5000");
    // 40 is the size when the parameters name none; the next test passes 30 and gets 30.
    EXPECT_EQ(childOf<Text>(single, "txtDesc").fontSize(), 40);
    EXPECT_EQ(childOf<ImageView>(single, "imgIcon").size(), pictureSize("icon/gold_big.png"));

    // Two awards are enough for the grid, and the single popup above is still open when it is
    // asked for.
    ViewBase& grid = views.showAwards({.awards = {{.goodsId = 1, .amount = 10}, {.goodsId = 2, .amount = 1}}});
    EXPECT_EQ(grid.name(), "AWARDS_VIEW");
    EXPECT_EQ(grid.zOrder(), 8);

    // Must exist before the gun popup is built, because building it logs an error for the picture
    // that is not there.
    test::ExpectLoggedErrors noCannonArtYet;
    ViewBase& gun = views.showAwards({.gunId = 3, .name = "极光魅影"});
    EXPECT_EQ(gun.name(), "AWARD_GUN_VIEW");
    EXPECT_EQ(childOf<Text>(gun, "txtName").text(), "极光魅影");
}

TEST(ShowAwards, AnAwardWithNeitherNameNorAmountHasNoCaption) {
    test::AppFixture app;
    // A name without an amount is shown bare, with no "x0" behind it.
    ViewBase& named = app.viewMgr().showAwards({.awards = {{.icon = "chest", .name = "宝箱"}}, .fontSize = 30});
    EXPECT_EQ(childOf<Text>(named, "txtDesc").text(), "宝箱");
    EXPECT_EQ(childOf<Text>(named, "txtDesc").fontSize(), 30);
    app.viewMgr().close(AWARD_VIEW);
    app.engine().step(0.016);
    ViewBase& bare = app.viewMgr().showAwards({.awards = {{.icon = "chest"}}});
    // Calls seekChild directly, since childOf would throw for the very absence that is expected
    // here.
    EXPECT_EQ(ViewBase::seekChild(&bare, "txtDesc"), nullptr);
}

TEST(AwardPopup, ATouchClosesOnlyOnceTheTitleHasLandedAndTheCallbackRunsOnce) {
    test::AppFixture app;
    int called = 0;
    auto& popup = static_cast<AwardPopup&>(
        app.viewMgr().showAwards({.awards = {{.goodsId = 2, .amount = 3}}, .callback = [&] { ++called; }}));
    // Watches the popup's lifetime: the reference turns false once the node is destroyed, which
    // the end of the test checks.
    Ref<Node> ref = &popup;
    // At 0.3 s the title is still on its way, so the tap below must be ignored and leave the popup
    // open.
    test::run(0.3);
    test::tap(kCentre);
    EXPECT_TRUE(app.viewMgr().isOpen(AWARD_VIEW));
    EXPECT_FALSE(popup.closesOnTouch());
    // Brings the time to at least 0.65 s, by when the title rests at TITLE_Y and touches count.
    test::run(0.35);
    EXPECT_TRUE(popup.closesOnTouch());
    EXPECT_NEAR(childOf<ImageView>(popup, "imgTitle").y(), AwardView::TITLE_Y, 0.01);
    test::tap(kCentre);
    EXPECT_FALSE(app.viewMgr().isOpen(AWARD_VIEW));
    EXPECT_EQ(called, 1);
    // Runs past the three seconds at which the popup would have closed by itself, so a timer that
    // outlived the touch would show up as a second call.
    test::run(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(called, 1);
}

TEST(AwardPopup, LeftAloneItClosesAfterThreeSecondsAndTheCallbackMayOpenTheNext) {
    test::AppFixture app;
    ViewMgr& views = app.viewMgr();
    std::vector<std::string> calls;
    ViewBase* next = nullptr;
    // The callback opens another popup under the same name while the first is closing, so the
    // first must not take the new one down with it.
    ViewBase& first = views.showAwards({.awards = {{.goodsId = 1, .amount = 100}}, .callback = [&] {
                                            calls.emplace_back("first");
                                            next = &views.showAwards({.awards = {{.goodsId = 3, .amount = 2}},
                                                                      .callback = [&] { calls.emplace_back("next"); }});
                                        }});
    // 2.9 s is just short of the three seconds; the 0.2 s that follow bring it to 3.1 and past
    // them.
    test::run(2.9);
    EXPECT_TRUE(calls.empty());
    test::run(0.2);
    ASSERT_EQ(calls, std::vector<std::string>{"first"});
    // Stops the test here if the callback never ran, because next is dereferenced below.
    ASSERT_NE(next, nullptr);
    // Uses only the address of the first popup, which may already be destroyed.
    EXPECT_NE(next, &first);
    EXPECT_EQ(views.getViewByName(AWARD_VIEW), next);
    EXPECT_EQ(childOf<Text>(*next, "txtDesc").text(), "x2");
    // The second popup counts its own three seconds from when it opened, so 3.1 more are enough to
    // see it close.
    test::run(3.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "next"}));
}

TEST(AwardPopup, AClosedByNameFromElsewhereStillCallsBackOnce) {
    test::AppFixture app;
    int called = 0;
    app.viewMgr().showAwards({.awards = {{.goodsId = 1}, {.goodsId = 2}}, .callback = [&] { ++called; }});
    app.viewMgr().closeAll();
    // Goes past the automatic close as well: the one call came from closeAll, and the timer must
    // not add another.
    test::run(3.5);
    EXPECT_EQ(called, 1);
}

TEST(AwardsView, SevenAwardsMakeARowOfFiveAndARowOfTwoFromTheLeft) {
    test::AppFixture app;
    const Size cell = AwardsView::CELL_SIZE;
    // Distance between the centres of neighbouring cells in a row.
    const float step = cell.width + AwardsView::CELL_GAP;
    struct Case {
        size_t index;
        Vec2 centre;
    };
    // Five columns number 0 to 4 around the middle one, so index 0 lies at -2 steps and index 4 at
    // +2. Index 5 starts the second row at -2 steps again, one cell height plus 20 lower: a short
    // row keeps to the left and is not centred.
    for (const Case& c : {Case{0, {-2 * step, 20}}, Case{4, {2 * step, 20}},
                          Case{5, {-2 * step, 20 - (cell.height + 20)}}, Case{6, {-step, 20 - (cell.height + 20)}}}) {
        EXPECT_EQ(AwardsView::cellCentre(c.index, 7, cell), c.centre) << "cell " << c.index;
    }
    // A single row is centred: two cells stand half a step to either side of the middle, and index
    // 1 is the right one.
    EXPECT_EQ(AwardsView::cellCentre(1, 2, cell), Vec2(step / 2, 20));

    std::vector<AwardItem> awards(7, AwardItem{.goodsId = 1, .amount = 1});
    auto& view = app.viewMgr().show(AWARDS_VIEW, {.awards = awards});
    // Cells are named from 1 while cellCentre counts from 0, so "cell7" is index 6.
    EXPECT_NE(ViewBase::seekChild(&view, "cell7"), nullptr);
    EXPECT_EQ(ViewBase::seekChild(&view, "cell8"), nullptr);
    auto& last = childOf<ImageView>(view, "cell7");
    // Cells start at scale 0 and grow in; after 0.9 s even the last of seven has reached full
    // size.
    EXPECT_EQ(last.scale(), 0);
    test::run(0.9);
    EXPECT_FLOAT_EQ(last.scale(), 1);
}

TEST(AwardsView, CaptionsAndIconFits) {
    test::AppFixture app;
    // An amount of 1 adds no count, and the name comes from the goods id because none is given.
    EXPECT_EQ(AwardsView::caption({.goodsId = 2, .amount = 1}), "夺宝卡");
    EXPECT_EQ(AwardsView::caption({.goodsId = 2, .amount = 3}), "夺宝卡x3");
    EXPECT_EQ(AwardsView::caption({.amount = 3, .icon = "gun_05", .name = "极光魅影(1天)"}), "极光魅影(1天)x3");
    const Size cell{100, 100};
    // A picture smaller than the cell is never enlarged: 100/80 and 100/60 are both above 1, so
    // the scale stays 1.
    EXPECT_EQ(AwardsView::fitScale({80, 60}, cell), 1);
    // The width needs 100/200 = 0.5 and the height 100/100 = 1; the smaller one is used.
    EXPECT_EQ(AwardsView::fitScale({200, 100}, cell), 0.5F);
    EXPECT_EQ(AwardsView::fitScale({200, 400}, cell), 0.25F);  // the height fit wins

    // Opened by view name, without showAwards choosing a popup. No awards means no cells, but the
    // title is still built.
    auto& empty = app.viewMgr().show(AWARDS_VIEW, {});
    EXPECT_EQ(ViewBase::seekChild(&empty, "cell1"), nullptr);
    EXPECT_NE(ViewBase::seekChild(&empty, "imgTitle"), nullptr);
}

TEST(AwardGunView, AMissingCannonPictureIsOneErrorLine) {
    test::AppFixture app;
    test::ExpectLoggedErrors errors;
    auto& view = app.viewMgr().show(AWARD_GUN_VIEW, {.gunId = 99, .goodsName = "黄金炮"});
    // The popup is built in spite of the missing picture: its card and name are looked up below.
    EXPECT_EQ(errors.lines().size(), 1U);
    EXPECT_TRUE(errors.contains("icon/gun_99.png"));
    auto& card = childOf<ImageView>(view, "imgCard");
    auto& name = childOf<Text>(view, "txtName");
    // Hung from the card's top, 10 below its edge.
    EXPECT_EQ(name.anchor(), Vec2(0.5F, 1));
    EXPECT_EQ(name.position(), Vec2(card.size().width / 2, card.size().height - 10));
}

}  // namespace ondavel
