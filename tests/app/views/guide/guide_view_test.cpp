// The newbie guide over a room entered on the local server, by real taps on the screen: the gold-band chain on the
// own plus button, a chain through the icon bar's menu into a window that its last tap opens, the steps that wait
// for a widget's action, and the ways a chain ends by itself (a widget that does not show for ten seconds on the
// manual clock, a widget that leaves the screen), so that the guide never holds a player.
#include "app/views/guide/guide_view.h"

#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/game_ctrl.h"
#include "app/ctrls/guide_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/messages/m_catch_fish.h"
#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "app/views/catch_fish/menu_view.h"
#include "app/views/login/login_view_name.h"
#include "app/views/mail/mail_view_name.h"
#include "app/views/view_table.h"
#include "config/guide_config.h"
#include "devserver/role_record.h"
#include "engine/io/preferences.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "lib/rich_text/html_label.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr double ENTRY_FADE_SECONDS = 0.6;
constexpr double FIRE_INTERVAL_SECONDS = 0.25;
inline constexpr ViewName<> FUND_VIEW{"FUND_VIEW"};

// The fishing scene as far as the guide needs it: it shows the heads-up layer for its room and releases the room's
// pushes.
struct SceneStandIn : ViewBase {
    explicit SceneStandIn(const CatchSceneParams& params) : ctrl(params.ctrl) {}
    void onCreate() override {
        viewMgr().show(CATCH_FISH_UI, {.ctrl = ctrl});
        if (CatchFishCtrl* room = ctrl.get()) room->unfreezeEvents();
    }
    void onExit() override {
        ViewBase::onExit();
        if (App::exists()) viewMgr().close(CATCH_FISH_UI);
    }
    Ref<CatchFishCtrl> ctrl;
};

// The treasure hunt's window as far as the guide goes in it: its first card and its join button, which count taps.
struct FundStandIn : ViewBase {
    explicit FundStandIn(const NoParams&) {
        card = &button("pnlShopItem1", {-150, 0});
        buy = &button("btnBuy", {150, -100});
    }
    Button& button(const std::string& name, Vec2 at) {
        auto& made = add<Button>("common/btn_green.png");
        made.setName(name);
        made.setAnchor({0.5F, 0.5F});
        made.setPosition(at);
        made.onClick([this, name] {
            taps += name + " ";
            if (name == "btnBuy" && onBuy) onBuy();
        });
        return made;
    }
    Button* card = nullptr;
    Button* buy = nullptr;
    std::string taps;
    std::function<void()> onBuy;
};

class GuideViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        fixture.app().views().substitute<SceneStandIn>(CATCH_FISH_VIEW);
        fixture.app().views().substitute<FundStandIn>(FUND_VIEW);
        ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
    }
    void enterRoom() {
        ctrls().get<CatchFishCtrl>().enterRoom();
        ASSERT_TRUE(pumpUntil([this] { return hud() && hud()->getSelfPlayer(); }));
        advance(ENTRY_FADE_SECONDS, FRAME);
        roundTrip();
    }
    CatchFishUI* hud() { return dynamic_cast<CatchFishUI*>(fixture.viewMgr().getViewByName(CATCH_FISH_UI)); }
    CatchFishModel& model() { return ctrls().get<CatchFishCtrl>().getModel(); }
    HudSeat& self() { return *hud()->getSelfPlayer(); }
    CatchFishIcon& bar() { return part<CatchFishIcon>(*hud(), CatchFishIcon::NAME); }
    GuideCtrl& guide() { return ctrls().get<GuideCtrl>(); }
    GuideView* overlay() { return dynamic_cast<GuideView*>(fixture.viewMgr().getGuide()); }
    // The own shot as the scene fires it; its gold is the first after the room filled.
    void shoot() {
        advance(FIRE_INTERVAL_SECONDS, FRAME);
        const FireInfo fire{.roleId = roleId, .fireAngle = 1.2, .fireTime = model().getNowTime()};
        model().getNextBulletId(roleId);
        ctrls().get<CatchFishCtrl>().fire(fire);
        model().onFire(fire);
    }
    // Frames until the overlay points at something, at most a few polls.
    Node* shownTarget() {
        for (int i = 0; i < 30 && overlay() && !overlay()->target(); ++i) run(FRAME);
        return overlay() ? overlay()->target() : nullptr;
    }
    static Vec2 centreOf(const Node& node) {
        const Rect box = node.worldBox();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    static Vec2 anchorOf(const Node& node) {
        return node.toWorld({node.size().width * node.anchor().x, node.size().height * node.anchor().y});
    }
    void bandsSeen() {
        for (int band = 1; band <= 4; ++band) preferences().setBool(fmt::format("isGuideGunLevel_{}", band), true);
    }

    Shots shots;
};

TEST_F(GuideViewTest, TheFirstGoldPointsAtThePlusButtonWhoseTapChangesTheCannonAndEndsTheGuide) {
    enterRoom();
    ASSERT_EQ(hud()->getSelfPos(), 3);
    fixture.viewMgr().show(MAIL_VIEW);
    shoot();
    // Starting closes the windows over the room.
    EXPECT_TRUE(guide().isDoing());
    EXPECT_TRUE(ctrls().get<LoginCtrl>().getModel().isGuide());
    EXPECT_FALSE(fixture.viewMgr().isOpen(MAIL_VIEW));
    ASSERT_NE(overlay(), nullptr);
    ASSERT_EQ(shownTarget(), self().add);
    GuideView& view = *overlay();
    EXPECT_EQ(view.step()->id, 201);
    EXPECT_EQ(view.tipText().getString(), view.step()->content);
    EXPECT_NE(view.clip().stencil(), nullptr);
    // Seat 3 mirrors the offsets, whose x are 0 here: the hand 90 and the ring 10 above the button's anchor.
    const Vec2 anchor = anchorOf(*self().add);
    EXPECT_NEAR(view.sign().position().y - view.toLocal(anchor).y, 10, 0.5);
    EXPECT_NEAR(view.arrow().position().x, view.toLocal(anchor).x, 0.5);
    EXPECT_NEAR(view.arrow().position().y - view.toLocal(anchor).y, 90, 3);
    EXPECT_NEAR(view.sign().position().x, view.toLocal(anchor).x, 0.5);
    run(0.3);
    shots.shoot("guide_plus");

    // Nothing else can be touched: the minus button stays as it was.
    const int row = hud()->currentRow();
    tapOn(*self().reduce);
    roundTrip();
    EXPECT_EQ(hud()->currentRow(), row);
    EXPECT_NE(overlay(), nullptr);

    tapOn(*self().add);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().isDoing());
    // The band's guide sends its plus to the bottom of the top band.
    ASSERT_TRUE(pumpUntil([&] { return serverRole().gunLevel == 1000; }));

    // The band has had its guide on this device: a later room, with its first gold, shows none.
    ctrls().get<CatchFishCtrl>().enterRoom();
    ASSERT_TRUE(pumpUntil([this] { return hud() && hud()->getSelfPlayer(); }));
    advance(ENTRY_FADE_SECONDS, FRAME);
    shoot();
    run(0.5);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().isDoing());
}

TEST_F(GuideViewTest, EveryStepsTipKeepsItsMarginInsideItsPlaque) {
    enterRoom();
    shoot();
    ASSERT_NE(shownTarget(), nullptr);
    GuideView& view = *overlay();
    const Node& figure = ViewBase::needChild(view.tipBox(), "imgGuider");
    const std::string* longest = nullptr;
    float largest = 0;
    for (const GuideConfig& row : _C<GuideConfig>().rows()) {
        view.setTip(row.content);
        const Rect frame = view.tipFrame().worldBox();
        const float margin = GuideView::TEXT_MARGIN - 0.5F;
        for (const HTMLLabel::Row& line : view.tipText().getElements())
            for (const HTMLLabel::Element& piece : line) {
                const Rect box = piece.node->worldBox();
                EXPECT_GE(box.x - frame.x, margin) << row.id;
                EXPECT_GE(frame.x + frame.width - (box.x + box.width), margin) << row.id;
                EXPECT_GE(box.y - frame.y, margin) << row.id;
                EXPECT_GE(frame.y + frame.height - (box.y + box.height), margin) << row.id;
                // Nor does the figure hide any of it.
                EXPECT_LE(box.x + box.width, figure.worldBox().x + 0.5F) << row.id;
            }
        // The figure stays at the plaque's right rim however wide it grew.
        EXPECT_NEAR(figure.position().x, frame.width / 2 + GuideView::GUIDER_POS.x, 0.5) << row.id;
        if (frame.width * frame.height > largest) {
            largest = frame.width * frame.height;
            longest = &row.content;
        }
    }
    ASSERT_NE(longest, nullptr);
    view.setTip(*longest);
    shots.shoot("guide_longest_tip");
}

TEST_F(GuideViewTest, ATouchThatBeginsOnTheTargetActsWhereverItEndsOneThatBeginsElsewhereDoesNothing) {
    bandsSeen();
    enterRoom();
    guide().triggerGunLevel(GuideCtrl::PLAYER_GUNLEVELUP_GUIDE_ID);
    ASSERT_EQ(shownTarget(), self().add);
    const int row = hud()->currentRow();
    drag({200, 400}, centreOf(*self().add), 4);
    roundTrip();
    EXPECT_EQ(hud()->currentRow(), row);
    ASSERT_NE(overlay(), nullptr);
    drag(centreOf(*self().add), {600, 400}, 4);
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == row + 1; }));
}

TEST_F(GuideViewTest, TheMenuStepWaitsForTheMenuToOpenAndTheLastTapsOpenTheHuntsWindow) {
    bandsSeen();
    enterRoom();
    guide().triggerGunLevel(2);
    ASSERT_EQ(shownTarget(), &bar().menuButton());
    // Another widget's word, or none, leaves the step as it is.
    guide().doNextLimit("btnArrow");
    EXPECT_EQ(overlay()->step()->id, 2);
    tapOn(bar().menuButton());
    // The tap opened the menu; the step waits, dimmed, until its rows have come in.
    EXPECT_TRUE(bar().isShowMenu());
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->step()->id, 2);
    EXPECT_FALSE(overlay()->tipBox().visible());
    run(0.6);
    ASSERT_EQ(overlay()->step()->id, 3);
    Node* fund = shownTarget();
    ASSERT_NE(fund, nullptr);
    EXPECT_EQ(fund->name(), "btnFund");
    run(0.3);
    shots.shoot("guide_menu");
    tapOn(*fund);

    // The window opens from the tap; the next step finds its card within a poll.
    auto* window = dynamic_cast<FundStandIn*>(fixture.viewMgr().getViewByName(FUND_VIEW));
    ASSERT_NE(window, nullptr);
    run(GuideView::POLL_SECONDS + FRAME);
    ASSERT_EQ(overlay()->target(), window->card);
    EXPECT_EQ(overlay()->step()->id, 4);
    tapOn(*window->card);
    ASSERT_EQ(shownTarget(), window->buy);
    tapOn(*window->buy);
    EXPECT_EQ(window->taps, "pnlShopItem1 btnBuy ");
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().isDoing());
}

TEST_F(GuideViewTest, AMenuStepFoundWithTheMenuOpenIsSkipped) {
    bandsSeen();
    enterRoom();
    tapOn(bar().menuButton());
    run(0.6);
    ASSERT_TRUE(bar().isShowMenu());
    guide().triggerGunLevel(102);
    run(GuideView::POLL_SECONDS + 2 * FRAME);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->step()->id, 103);
}

TEST_F(GuideViewTest, AChainWhoseWidgetDoesNotShowForTenSecondsEndsAndFreesTheScreen) {
    bandsSeen();
    enterRoom();
    // The hunt's window is not open, so its card never shows.
    guide().triggerGunLevel(4);
    const int row = hud()->currentRow();
    advance(GuideView::GIVE_UP_SECONDS - 0.5, FRAME);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(guide().isDoing());
    tapOn(*self().add);
    roundTrip();
    EXPECT_EQ(hud()->currentRow(), row);
    advance(0.6, FRAME);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().isDoing());
    tapOn(*self().add);
    ASSERT_TRUE(pumpUntil([&] { return hud()->currentRow() == row + 1; }));
}

TEST_F(GuideViewTest, AChainEndsWhenItsWidgetLeavesTheScreen) {
    bandsSeen();
    enterRoom();
    guide().triggerGunLevel(GuideCtrl::PLAYER_GUNLEVELUP_GUIDE_ID);
    ASSERT_EQ(shownTarget(), self().add);
    // The room's layer goes (the player left the room another way).
    fixture.viewMgr().close(CATCH_FISH_UI);
    run(GuideView::POLL_SECONDS + FRAME);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().isDoing());
}

TEST_F(GuideViewTest, ATapThatLeavesTheRoomTakesTheGuideAlong) {
    bandsSeen();
    enterRoom();
    // The start closes the windows; the hunt's opens again under the guide, which then points at its join button.
    guide().triggerGunLevel(5);
    fixture.viewMgr().show(FUND_VIEW);
    auto* window = dynamic_cast<FundStandIn*>(fixture.viewMgr().getViewByName(FUND_VIEW));
    ASSERT_NE(window, nullptr);
    // Its action drops the controllers, the guide's among them, and the windows with the overlay.
    window->onBuy = [] { ctrls().get<GameCtrl>().exitRoom(); };
    ASSERT_EQ(shownTarget(), window->buy);
    tapOn(*window->buy);
    run(0.5);
    EXPECT_EQ(fixture.viewMgr().getGuide(), nullptr);
    EXPECT_FALSE(ctrls().get<GuideCtrl>().isDoing());
    EXPECT_TRUE(fixture.viewMgr().isOpen(LOGIN_VIEW));
}

TEST_F(GuideViewTest, ASecondStartWhileAChainRunsKeepsItsStep) {
    bandsSeen();
    enterRoom();
    guide().triggerGunLevel(GuideCtrl::PLAYER_GUNLEVELUP_GUIDE_ID);
    ASSERT_EQ(shownTarget(), self().add);
    GuideView* first = overlay();
    guide().triggerGunLevel(GuideCtrl::PLAYER_GUNLEVELDOWN_GUIDE_ID);
    run(0.3);
    EXPECT_EQ(overlay(), first);
    EXPECT_EQ(overlay()->step()->id, 201);
    EXPECT_TRUE(guide().isDoing());
}

TEST_F(GuideViewTest, TheRunOnceStartRunsOncePerDevice) {
    bandsSeen();
    enterRoom();
    guide().trigger(GuideCtrl::PLAYER_GUNLEVELUP_GUIDE_ID);
    ASSERT_EQ(shownTarget(), self().add);
    tapOn(*self().add);
    ASSERT_EQ(overlay(), nullptr);
    guide().trigger(GuideCtrl::PLAYER_GUNLEVELUP_GUIDE_ID);
    run(0.3);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_FALSE(guide().isDoing());
}

}  // namespace
}  // namespace ondavel::test
