// The icon bar over a role logged in on the local server: which icons show, their red points, the menu and the
// drawer by real taps, the online countdown on the manual clock, and the windows the icons open.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/activity_ctrl.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/login_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/models/activity/activity_const.h"
#include "app/utils/display_text.h"
#include "app/views/activity/activity_view_name.h"
#include "app/views/catch_fish/catch_extra_panel.h"
#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/icon_bar_place.h"
#include "app/views/catch_fish/main_icon.h"
#include "app/views/catch_fish/menu_view.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/animation_view.h"
#include "app/views/login/login_view_name.h"
#include "app/views/replace_package/replace_package_view_name.h"
#include "app/views/setting/setting_view_name.h"
#include "app/views/shop/shop_view_name.h"
#include "config/icon_config.h"
#include "config/online_award_config.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"

namespace ondavel::test {
namespace {

// Builds the icon bar on a layer, changes the models behind it or taps its widgets, and checks
// what shows and which window opens. The bar reacts in two ways: some model changes reach it at
// once, others wait for a tick it makes once a second, so tests advance the clock by about a
// second before looking. Switches, the new package and the private room are set before the bar is
// built. The clock moves in frames of STEP, a thirtieth of a second.
constexpr double STEP = 1.0 / 30;

// The fixture remembers the latest layer in _hud. A test that builds another bar removes the old
// layer first, so that two bars do not stand on each other and take the same taps.
class IconBarTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // No activity window is open unless a test opens one.
        activity().setActivityTimeInfo({});
    }
    // The bar on a plain layer standing where the heads-up layer stands, with the switches set as given.
    CatchFishIcon& build(std::initializer_list<std::string_view> switches = {}) {
        // A key set to true switches its feature off. The status starts fresh in each build, so
        // keys of an earlier bar do not linger, and it is stored before the bar is placed because
        // the bar reads it while being built.
        FuncStatus status;
        for (std::string_view key : switches) status.set(std::string(key), true);
        ctrls().get<LoginCtrl>().getModel().setFuncStatus(status);
        if (!_sea) {
            // A sea behind it, for the pictures.
            auto& sea = fixture.root().add<Sprite>("ui/login/scene_sign.png");
            // The layers are siblings under the root, so a negative order keeps the picture behind
            // the bar.
            sea.setZOrder(-1);
            _sea = &sea;
        }
        auto& hud = fixture.root().add<ViewBase>();
        // The layer stands at the centre of the 1024 by 576 screen, so children added to it
        // directly count their positions from there.
        hud.setPosition(512, 288);
        _hud = &hud;
        return placeIconBar(hud);
    }
    ActivityModel& activity() { return ctrls().get<ActivityCtrl>().getModel(); }
    // The model gets a whole new list each time, so opening one activity closes the one opened
    // before. With open false the list is empty and the id plays no part.
    void openActivity(int id, bool open = true) {
        std::vector<ActivityTimeInfo> list;
        if (open) list.push_back({.activityId = id, .status = true});
        activity().setActivityTimeInfo(std::move(list));
    }
    // Throws on an unknown name, so a misspelt icon fails its test with the name in the message
    // instead of crashing on a null pointer.
    static MainIcon& icon(const CatchFishIcon& bar, std::string_view name) {
        MainIcon* found = bar.getIconByName(name);
        if (!found) throw std::runtime_error("no icon " + std::string(name));
        return *found;
    }
    // Names come in table order, which the expected lists rely on. The group is tested first, so
    // rows of other groups are not looked up on the bar.
    static std::vector<std::string> visibleIn(const CatchFishIcon& bar, int group) {
        std::vector<std::string> names;
        for (const IconConfig& row : _C<IconConfig>().rows())
            if (row.group == group && icon(bar, row.name).visible()) names.push_back(row.name);
        return names;
    }
    // Reads the menu's own row, numbered from 0, rather than the table, so it also shows in which
    // order the menu holds its icons.
    static std::vector<std::string> menuRow(const CatchFishIcon& bar, int row) {
        std::vector<std::string> names;
        for (MainIcon* each : bar.menu().icons(row))
            if (each->visible()) names.push_back(each->iconName());
        return names;
    }
    // Goes through the role's model, the same way a push reaches the bar, rather than touching the
    // icon.
    void pushRedPoint(const std::string& name, bool status) {
        ctrls().get<RoleCtrl>().getModel().pushRedPoint({.name = name, .status = status});
    }

    ViewBase* _hud = nullptr;
    Sprite* _sea = nullptr;
    Shots shots;
};

}  // namespace

TEST_F(IconBarTest, TheTableHoldsItsTwentyEightIconsInEightGroups) {
    auto table = _C<IconConfig>();
    ASSERT_EQ(table.size(), 28U);
    // The ids have gaps, so a row is found by its id and not by its place in the table.
    EXPECT_EQ(table.find(2), nullptr);
    std::map<int, std::vector<std::string>> groups;
    // Rows are appended as they come, so the comparisons below check the order inside a group as
    // well as its members.
    for (const IconConfig& row : table) groups[row.group].push_back(row.name);
    EXPECT_EQ(groups[1], (std::vector<std::string>{"Fund", "Box", "Fruit"}));
    EXPECT_EQ(groups[5], (std::vector<std::string>{"Aim", "Auto"}));
    EXPECT_EQ(groups[8], (std::vector<std::string>{"Lottery", "Bag", "Wishwell", "Hunt", "Bless"}));
    const IconConfig& online = *table.find(12);
    EXPECT_EQ(online.name, "Online");
    EXPECT_TRUE(online.params.leftTime);
    EXPECT_EQ(online.params.effects, (std::vector<std::string>{"star", "redPoint"}));
    EXPECT_EQ(table.find(13)->params.effects, (std::vector<std::string>{"glow", "star"}));
    EXPECT_TRUE(table.find(10)->params.noBg);
    EXPECT_EQ(table.find(26)->icon, "bag");
    EXPECT_EQ(table.find(26)->text, "bag_txt");
}

TEST_F(IconBarTest, TheLastNodeDecorationOfARowIsItsIconsEffect) {
    CatchFishIcon& bar = build();
    // Recharge lists its glow before its star; Replace's arrow is no effect; Share has none.
    EXPECT_NE(dynamic_cast<ParticleSystem*>(icon(bar, "Recharge").effect()), nullptr);
    EXPECT_NE(dynamic_cast<ParticleSystem*>(icon(bar, "Replace").effect()), nullptr);
    // The cast gives null both for a missing effect and for one of another type, so a single check
    // covers both.
    EXPECT_NE(dynamic_cast<AnimationView*>(icon(bar, "Fund").effect()), nullptr);
    EXPECT_EQ(icon(bar, "Share").effect(), nullptr);
    EXPECT_EQ(icon(bar, "Share").redPoint(), nullptr);
    EXPECT_NE(icon(bar, "Bag").redPoint(), nullptr);
    EXPECT_EQ(icon(bar, "Mail").leftTimePlate(), nullptr);
    // The widget and its parts are named for the guide to find.
    EXPECT_EQ(icon(bar, "Fund").name(), "pnlFund");
    EXPECT_EQ(icon(bar, "Fund").button().name(), "btnFund");
    EXPECT_EQ(icon(bar, "Fund").caption().name(), "txtFund");
}

TEST_F(IconBarTest, WithNoSwitchNoActivityAndNoNewPackageTheBarShowsItsStandingIcons) {
    CatchFishIcon& bar = build();
    // Groups hold more rows than are listed here. The others stay hidden until an activity, a new
    // package or a private room calls for them.
    EXPECT_EQ(visibleIn(bar, 4), (std::vector<std::string>{"Online"}));
    EXPECT_EQ(visibleIn(bar, 5), (std::vector<std::string>{"Aim", "Auto"}));
    EXPECT_EQ(visibleIn(bar, 6), (std::vector<std::string>{"Vip", "Arena"}));
    EXPECT_EQ(visibleIn(bar, 7), (std::vector<std::string>{"Activity"}));
    EXPECT_EQ(visibleIn(bar, 8), (std::vector<std::string>{"Lottery"}));
    EXPECT_EQ(menuRow(bar, 0), (std::vector<std::string>{"Fund", "Box", "Fruit"}));
    EXPECT_EQ(menuRow(bar, 1), (std::vector<std::string>{"Share"}));
    EXPECT_EQ(menuRow(bar, 2), (std::vector<std::string>{"Mail", "Regular", "Setting", "Customer", "Change"}));
    // Each cluster from its start in its direction, by id.
    EXPECT_EQ(icon(bar, "Vip").position(), (Vec2{884, 446}));
    // The cluster runs leftwards in steps of 80: 884 - 80 = 804.
    EXPECT_EQ(icon(bar, "Arena").position(), (Vec2{804, 446}));
    EXPECT_EQ(icon(bar, "Auto").position(), (Vec2{462, 12}));
    // Customer is the fourth icon of its menu row, three steps of 105 after the start at 150,
    // which makes 465.
    EXPECT_EQ(icon(bar, "Customer").menuPos.x, 150 + 105 * 3);
    // The bar's origin is the screen's bottom-left.
    EXPECT_EQ(icon(bar, "Online").toWorld({35, 0}), (Vec2{50, 356}));
    // The Arena's red point is lit in the first room of a login only.
    EXPECT_TRUE(icon(bar, "Arena").isRedPointShown());
    // Leaving and entering again within one login: the new bar finds the point already spent, so
    // that memory must outlive the bar.
    _hud->removeFromParent();
    CatchFishIcon& second = build();
    EXPECT_FALSE(icon(second, "Arena").isRedPointShown());
    // A little over a second, so that the bar has made its first tick before the picture is taken.
    advance(1.1, STEP);
    shots.shoot("icon_bar", {0, 0, 1024, 576});
}

TEST_F(IconBarTest, SwitchesHideTheirIconsAndNamesOfNoIconHideNothing) {
    struct Case {
        std::string_view key;
        std::vector<std::string_view> hidden;
    };
    // A key may hide several icons, as customer does with four, or none, as exchange and help do.
    const std::vector<Case> cases{
        {"fund", {"Fund"}},         {"fruit", {"Fruit"}},
        {"box", {"Box"}},           {"arena", {"Arena"}},
        {"share", {"Share"}},       {"lottery", {"Lottery"}},
        {"activity", {"Activity"}}, {"customer", {"Customer", "Setting", "Mail", "Vip"}},
        {"exchange", {}},           {"help", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CatchFishIcon& bar = build({c.key});
        for (const IconConfig& row : _C<IconConfig>().rows()) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), row.name) != c.hidden.end();
            // An icon outside the list is not required to be visible, because it may be hidden for
            // another reason: Bag, for one, has no activity open here.
            if (hidden) {
                EXPECT_FALSE(icon(bar, row.name).visible()) << row.name;
            }
        }
        // Regular and Aim are on no case's list, so they must stand whatever the key.
        EXPECT_TRUE(icon(bar, "Regular").visible());
        EXPECT_TRUE(icon(bar, "Aim").visible());
        // The layer goes before the next case builds its own, or the taps and pictures that follow
        // would meet several bars.
        _hud->removeFromParent();
    }
    // With `customer` set the drawer never shows, even with the bar put away.
    CatchFishIcon& bar = build({"customer"});
    tapOn(bar.modeButton());
    EXPECT_TRUE(bar.isPutAway());
    EXPECT_FALSE(bar.drawer().visible());
}

TEST_F(IconBarTest, ActivityIconsComeAndGoWithTheirWindowsWithinASecondEvenPutAway) {
    CatchFishIcon& bar = build();
    tapOn(bar.modeButton());
    ASSERT_TRUE(bar.isPutAway());
    // Lottery goes with the bar, while Bag, in the same group, may still appear below: an
    // activity's window decides about it even now.
    EXPECT_FALSE(icon(bar, "Lottery").visible());
    openActivity(11);
    // The bar looks at the windows once a second, and the extra 0.05 makes sure that look has
    // happened.
    advance(1.05, STEP);
    ASSERT_TRUE(icon(bar, "Bag").visible());
    // Alone in its column while Lottery is put away.
    EXPECT_EQ(icon(bar, "Bag").position(), (Vec2{974, 356}));
    openActivity(11, false);
    advance(1.0, STEP);
    // The close is seen at the next tick too, with the bar still put away.
    EXPECT_FALSE(icon(bar, "Bag").visible());
    // A switched-off activity stays away while its window is open.
    _hud->removeFromParent();
    CatchFishIcon& switched = build({"crazy"});
    openActivity(18);
    advance(1.05, STEP);
    EXPECT_FALSE(icon(switched, "Crazy").visible());
    // A full refresh hides it until the next tick shows it again.
    openActivity(14);
    // The new list holds activity 14 alone, and the switch for Crazy has no say over Treasure.
    advance(1.05, STEP);
    ASSERT_TRUE(icon(switched, "Treasure").visible());
    // The model's change reaches the bar at once: the clock does not move before the next check.
    // The refresh hides the activity icons and leaves it to the tick to bring back those whose
    // window is open.
    activity().setFirstCharge(true);
    EXPECT_FALSE(icon(switched, "Treasure").visible());
    advance(1.0, STEP);
    EXPECT_TRUE(icon(switched, "Treasure").visible());
    // A returning icon is placed again as well as shown, at the first place of its cluster.
    EXPECT_EQ(icon(switched, "Treasure").position(), (Vec2{210, 446}));
}

TEST_F(IconBarTest, RedPointsFollowTheRolePushesAndTheMenuButtonShowsAMenuIconsPoint) {
    CatchFishIcon& bar = build();
    pushRedPoint("Mail", true);
    EXPECT_TRUE(icon(bar, "Mail").isRedPointShown());
    // The menu button stands for the icons folded away behind it, so Mail lights both points.
    // Activity stands outside the menu, so its push below lights its own alone.
    EXPECT_TRUE(bar.menuRedPoint().visible());
    pushRedPoint("Mail", false);
    EXPECT_FALSE(icon(bar, "Mail").isRedPointShown());
    EXPECT_FALSE(bar.menuRedPoint().visible());
    pushRedPoint("Activity", true);
    EXPECT_TRUE(icon(bar, "Activity").isRedPointShown());
    EXPECT_FALSE(bar.menuRedPoint().visible());
    // A row without the decoration, or a name no icon bears, shows nothing.
    pushRedPoint("Vip", true);
    EXPECT_EQ(icon(bar, "Vip").redPoint(), nullptr);
    // The push has no icon to land on and must pass without an error. There is nothing to check
    // afterwards but that the test goes on.
    pushRedPoint("Nobody", true);
    // Releasing Arena clears its own point before its window.
    ASSERT_TRUE(icon(bar, "Arena").isRedPointShown());
    tapOn(icon(bar, "Arena").button());
    EXPECT_FALSE(icon(bar, "Arena").isRedPointShown());
    // The tap clears the point for now, not for good: a later push lights it again.
    pushRedPoint("Arena", true);
    EXPECT_TRUE(icon(bar, "Arena").isRedPointShown());
}

TEST_F(IconBarTest, TheMenuOpensAndClosesByTapsAndIgnoresTapsWhileItsRowsMove) {
    standIn(SETTING_VIEW);
    CatchFishIcon& bar = build();
    // This panel fills the screen behind the menu's rows, so a tap on it counts as a tap beside
    // the icons.
    Node& screen = part(bar.menu(), "pnlMenu");
    tapOn(bar.menuButton());
    EXPECT_TRUE(bar.isShowMenu());
    // Must hold before the next tap, or that tap would test a menu that has already settled.
    ASSERT_TRUE(bar.menu().isMoving());
    // Inside the opening, a tap on the full-screen panel is ignored.
    tapOn(screen);
    EXPECT_TRUE(bar.isShowMenu());
    // Longer than the rows need to slide in, which the next two checks confirm: nothing moves and
    // the third row is at its open place.
    advance(0.7, STEP);
    EXPECT_FALSE(bar.menu().isMoving());
    EXPECT_FLOAT_EQ(part(bar.menu(), "pnlIcons3").position().x, MenuView::ROW_OPEN_X);
    shots.shoot("icon_bar_menu", {0, 0, 1024, 576});
    tapOn(screen);
    // Closing takes effect within the tap, with no frame between it and the check.
    EXPECT_FALSE(bar.isShowMenu());
    EXPECT_FALSE(bar.menu().visible());
    // A menu icon opens its window and closes the menu.
    tapOn(bar.menuButton());
    advance(0.7, STEP);
    tapOn(icon(bar, "Setting").button());
    EXPECT_NE(opened(SETTING_VIEW), nullptr);
    EXPECT_FALSE(bar.isShowMenu());
}

TEST_F(IconBarTest, AWindowThisBuildLacksOpensNothingAndTheIconStillShows) {
    // Taking the name out of the registry before the tap leaves the icon with a window that cannot
    // be made.
    fixture.app().views().remove("FUND_VIEW");
    CatchFishIcon& bar = build();
    tapOn(bar.menuButton());
    advance(0.7, STEP);
    ASSERT_TRUE(icon(bar, "Fund").visible());
    tapOn(icon(bar, "Fund").button());
    EXPECT_EQ(fixture.viewMgr().getViewByName("FUND_VIEW"), nullptr);
    // The menu closes on the tap itself and does not depend on a window having opened.
    EXPECT_FALSE(bar.isShowMenu());
}

TEST_F(IconBarTest, WithANewPackageToAnnounceActivityAndShareOpenThePromptInstead) {
    standIn(REPLACE_PACKAGE_VIEW);
    standIn(SETTING_VIEW);
    // Set before the build, because it decides whether Replace shows and what Activity opens.
    ctrls().get<LoginCtrl>().getModel().setDownType({.flag = DownType::REMIND});
    CatchFishIcon& bar = build();
    ASSERT_TRUE(icon(bar, "Replace").visible());
    EXPECT_EQ(icon(bar, "Replace").position(), (Vec2{210, 446}));
    tapOn(icon(bar, "Activity").button());
    EXPECT_NE(opened(REPLACE_PACKAGE_VIEW), nullptr);
    EXPECT_EQ(fixture.viewMgr().getViewByName("ACTIVITY_VIEW"), nullptr);
    // The prompt is closed here so that the last check can tell whether the Setting icon opened it
    // again.
    fixture.viewMgr().close(REPLACE_PACKAGE_VIEW);
    // Every other icon opens its own window regardless.
    tapOn(bar.menuButton());
    advance(0.7, STEP);
    tapOn(icon(bar, "Setting").button());
    EXPECT_NE(opened(SETTING_VIEW), nullptr);
    EXPECT_EQ(opened(REPLACE_PACKAGE_VIEW), nullptr);
}

TEST_F(IconBarTest, TheShopAndTheCentreOpenOnWhatTheirIconsName) {
    standIn(SHOP_VIEW);
    standIn(ACTIVITY_VIEW);
    CatchFishIcon& bar = build();
    // Rows of names the shipped table does not hold act when present.
    auto& gift =
        _hud->add<MainIcon>(IconConfig{.id = 90, .name = "Gift", .icon = "fund", .text = "fund_txt", .group = 8});
    // The two added icons stand 100 apart on the left, away from the bar's clusters, so each tap
    // meets the one it is meant for.
    gift.setPosition(-300, 0);
    auto& boss =
        _hud->add<MainIcon>(IconConfig{.id = 91, .name = "Boss", .icon = "fund", .text = "fund_txt", .group = 8});
    boss.setPosition(-200, 0);
    tapOn(gift.button());
    const ShopViewParams* shop = opened(SHOP_VIEW);
    ASSERT_NE(shop, nullptr);
    // The window is told its tab through its parameters, so the check reads those and not the
    // screen.
    EXPECT_EQ(shop->index, ShopConst::Tab::GIFT);
    fixture.viewMgr().close(SHOP_VIEW);
    tapOn(boss.button());
    const ActivityViewParams* centre = opened(ACTIVITY_VIEW);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->activityId, ActivityConst::ActivityIds::BOSS_COMING);
    fixture.viewMgr().close(ACTIVITY_VIEW);
    advance(0.1, STEP);
    // Recharge, which the bar never shows, opens the gold tab once the first recharge is done.
    activity().setFirstCharge(true);
    // Called directly, since a hidden icon cannot be tapped. The first recharge has to be marked
    // done beforehand, as it decides what this icon opens.
    icon(bar, "Recharge").onRelease();
    shop = opened(SHOP_VIEW);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->index, ShopConst::Tab::GOLD);
}

TEST_F(IconBarTest, AimAndAutoToggleTheRoomsFlagsAndTheirRings) {
    CatchFishIcon& bar = build();
    // The flags live in the room's model. A tap changes the flag and the ring shows its state, so
    // both are checked after each tap.
    CatchFishModel& room = ctrls().get<CatchFishCtrl>().getModel();
    MainIcon& aim = icon(bar, "Aim");
    ASSERT_NE(aim.effect(), nullptr);
    EXPECT_FALSE(aim.effect()->visible());
    tapOn(aim.button());
    EXPECT_TRUE(room.isToAim());
    EXPECT_TRUE(aim.effect()->visible());
    tapOn(aim.button());
    EXPECT_FALSE(room.isToAim());
    EXPECT_FALSE(aim.effect()->visible());
    tapOn(icon(bar, "Auto").button());
    EXPECT_TRUE(room.isAutoFire());
    EXPECT_TRUE(icon(bar, "Auto").effect()->visible());
    // Stopped by the room after a time-out, the ring goes too.
    room.setAutoFire(false);
    // No tap and no frame lies between the change and this check: the ring follows the model's
    // flag, whoever sets it.
    EXPECT_FALSE(icon(bar, "Auto").effect()->visible());
    // The heads-up layer finds the icons and the menu through the layer it placed the bar on.
    EXPECT_EQ(findBarIcon(*_hud, "Auto"), &icon(bar, "Auto"));
    // Unlike the fixture's icon(), this lookup answers null for an unknown name, so callers must
    // check it.
    EXPECT_EQ(findBarIcon(*_hud, "Nobody"), nullptr);
    EXPECT_FALSE(isBarMenuShown(*_hud));
}

TEST_F(IconBarTest, PuttingTheBarAwayShowsTheDrawerWhoseButtonsWaitForItsSlide) {
    standIn(SETTING_VIEW);
    CatchFishIcon& bar = build();
    tapOn(bar.modeButton());
    ASSERT_TRUE(bar.isPutAway());
    for (std::string_view name : {"Activity", "Online", "Arena", "Vip", "Lottery"})
        EXPECT_FALSE(icon(bar, name).visible()) << name;
    EXPECT_FALSE(bar.menuButton().visible());
    // Aim and Auto form their own group, which stays in reach while the rest is put away.
    EXPECT_TRUE(icon(bar, "Aim").visible());
    CatchExtraPanel& drawer = bar.drawer();
    ASSERT_TRUE(drawer.visible());
    EXPECT_FLOAT_EQ(drawer.position().x, CatchExtraPanel::CLOSED_X);

    tapOn(part(drawer, "btnArrow"));
    // Mid-slide its buttons do not react.
    tapOn(part(drawer, "btnSetting"));
    // The tap on the arrow has started the slide but no time has passed, so the drawer still
    // counts as moving and ignores the button.
    EXPECT_EQ(opened(SETTING_VIEW), nullptr);
    // One frame more than the slide lasts, so that rounding in the sum of thirtieths cannot leave
    // it unfinished.
    advance(CatchExtraPanel::SLIDE_SECONDS + STEP, STEP);
    EXPECT_TRUE(drawer.isOpen());
    // Open, the drawer's x is half its panel's width, and the arrow is mirrored to point the other
    // way.
    EXPECT_FLOAT_EQ(drawer.position().x, part(drawer, "pnlExtra").size().width / 2);
    EXPECT_FLOAT_EQ(part(drawer, "btnArrow").scaleX(), -1);
    shots.shoot("icon_bar_drawer", {0, 0, 1024, 576});
    tapOn(part(drawer, "btnSetting"));
    EXPECT_NE(opened(SETTING_VIEW), nullptr);

    // Back: the icons return, the drawer goes.
    tapOn(bar.modeButton());
    EXPECT_FALSE(bar.isPutAway());
    EXPECT_FALSE(drawer.visible());
    // The same five icons as above must return at once, without waiting for a tick.
    for (std::string_view name : {"Activity", "Online", "Arena", "Vip", "Lottery"})
        EXPECT_TRUE(icon(bar, name).visible()) << name;
    EXPECT_TRUE(bar.menuButton().visible());
}

TEST_F(IconBarTest, WithHelpSwitchedOffTheDrawersHelpNeverReacts) {
    CatchFishIcon& bar = build({"help"});
    tapOn(bar.modeButton());
    tapOn(part(bar.drawer(), "btnArrow"));
    advance(CatchExtraPanel::SLIDE_SECONDS + STEP, STEP);
    EXPECT_TRUE(bar.drawer().isHelpClosed());
    // The drawer is fully open by now, so a button that takes no touch is off because of the
    // switch and not because of the slide. Setting, beside it, proves that.
    EXPECT_FALSE(part<Button>(bar.drawer(), "btnHelp").touchEnabled());
    EXPECT_TRUE(part<Button>(bar.drawer(), "btnSetting").touchEnabled());
}

TEST_F(IconBarTest, TheOnlineIconCountsDownEverySecondAndGoesOnceEveryAwardIsClaimed) {
    CatchFishIcon& bar = build();
    MainIcon& online = icon(bar, "Online");
    ASSERT_NE(online.leftTimePlate(), nullptr);
    // Before the awards' state arrives the icon stays as built.
    activity().setOnlineInfo({.onlineTimeLen = 20});
    // The plate is drawn by the tick, so the new state shows after a second and not at once.
    advance(1.0, STEP);
    // Checked before the value is read below, since the model has no time to give when no award is
    // being waited for.
    ASSERT_TRUE(activity().getOnlineNextTime().has_value());
    EXPECT_TRUE(online.leftTimePlate()->visible());
    EXPECT_FALSE(online.caption().visible());
    EXPECT_EQ(online.leftTimeText()->text(), formatLeftTime(static_cast<double>(*activity().getOnlineNextTime())));
    // Kept to compare with the text a second later: one tick must change what the plate says.
    const std::string first = online.leftTimeText()->text();
    advance(1.0, STEP);
    EXPECT_NE(online.leftTimeText()->text(), first);

    // Claimable now: the caption comes back.
    activity().setOnlineInfo({.onlineTimeLen = 60});
    // After 60 seconds online an award is due, so there is no time left to show and the plate
    // gives way to the caption.
    advance(1.0, STEP);
    EXPECT_FALSE(online.leftTimePlate()->visible());
    EXPECT_TRUE(online.caption().visible());

    // Every award claimed: the icon goes at the next tick, and putting the bar away and back shows it for at most
    // a second.
    OnlineAwardInfo all{.onlineTimeLen = 100000};
    // The ids are taken from the table, so the list stays complete if awards are added to it.
    for (const auto& row : _C<OnlineAwardConfig>().rows()) all.gotTypes.push_back(row.id);
    activity().setOnlineInfo(all);
    advance(1.0, STEP);
    EXPECT_FALSE(online.visible());
    // Two taps, away and back. Coming back shows the group without asking about the awards, and
    // the next tick hides the icon again.
    tapOn(bar.modeButton());
    tapOn(bar.modeButton());
    EXPECT_TRUE(online.visible());
    advance(1.0, STEP);
    EXPECT_FALSE(online.visible());
}

TEST_F(IconBarTest, InAPrivateRoomLeaveEndsTheRightColumnAndAsksBeforeLeaving) {
    CatchFishModel& room = ctrls().get<CatchFishCtrl>().getModel();
    // The room's id has to be there before the build, because Leave has its place only in a
    // private room.
    room.setVipRoomId(7);
    CatchFishIcon& bar = build();
    MainIcon& leave = icon(bar, "Leave");
    EXPECT_EQ(leave.conf().id, MainIcon::LEAVE_ID);
    // Lottery holds the column's first place at 356, and Leave follows one step of 80 below: 356 -
    // 80 = 276.
    EXPECT_EQ(leave.position(), (Vec2{974, 276}));
    tapOn(bar.modeButton());
    EXPECT_FALSE(leave.visible());
    tapOn(bar.modeButton());
    EXPECT_TRUE(leave.visible());

    tapOn(leave.button());
    AlertView* box = nullptr;
    // The box is found by its type on the alert layer, since the tap does not hand it back.
    for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
        if (auto* alert = dynamic_cast<AlertView*>(child.get())) box = alert;
    ASSERT_NE(box, nullptr);
    // The reference does not keep the box alive: it reads as empty once the node is gone, which
    // shows that Cancel closed it.
    Ref<Node> kept = box;
    tapOn(part(*box, "btnCancel"));
    EXPECT_FALSE(kept.get());
    advance(0.5, STEP);
    // Half a second later the room is still the same, so nothing was left waiting to make the role
    // leave.
    EXPECT_EQ(room.getVipRoomId(), 7);
}

TEST_F(IconBarTest, ChangeLeavesForTheLoginScreenFromInsideItsOwnTap) {
    standIn(LOGIN_VIEW);
    CatchFishIcon& bar = build();
    // Taken before the tap, because bar must not be used once the screen has been cleared.
    Ref<Node> kept = &bar;
    tapOn(bar.menuButton());
    advance(0.7, STEP);
    // The tap drops the room's controllers and clears the screen that holds the icon it lands on.
    tapOn(icon(bar, "Change").button());
    EXPECT_FALSE(kept.get());
    EXPECT_NE(opened(LOGIN_VIEW), nullptr);
    EXPECT_FALSE(ctrls().has<CatchFishCtrl>());
    // Runs the clock on with the bar and the room's controllers gone. Anything still scheduled on
    // them would come to light here.
    advance(2, STEP);
}

TEST_F(IconBarTest, ARoleMadeInThisLoginSeesTheCardHintAtItsSeatForTenSeconds) {
    CatchFishModel& room = ctrls().get<CatchFishCtrl>().getModel();
    // The room finds the own seat by matching this id with its players, so both must carry the
    // same one.
    ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
    room.setRoomInfo({.players = {{roleId, PlayerInfo{.roleId = roleId, .pos = 4}}}});
    const int seat = room.getSelfViewPos();
    // The seat becomes part of the panel's name below, so it has to be a real one.
    ASSERT_GT(seat, 0);
    LoginModel& login = ctrls().get<LoginCtrl>().getModel();
    // The own seat's card panel, on the layer the bar stands on.
    auto makeLayer = [&](bool newRole, std::initializer_list<std::string_view> switches = {}) -> CatchFishIcon& {
        // The login's flag and the switches come first, and the card panel must be on the layer
        // before the bar is placed, since the hint is made while the bar is built and looks for
        // that panel.
        login.setNewRole(newRole);
        FuncStatus status;
        for (std::string_view key : switches) status.set(std::string(key), true);
        login.setFuncStatus(status);
        auto& hud = fixture.root().add<ViewBase>();
        hud.setPosition(512, 288);
        auto& player = hud.add<Node>();
        player.setName(fmt::format("pnlPlayer{}", seat));
        player.setPosition(-212, -288);
        auto& card = player.add<Node>();
        card.setName("pnlCard");
        card.setPosition(152, 24);
        _hud = &hud;
        return placeIconBar(hud);
    };
    CatchFishIcon& bar = makeLayer(true);
    Node* tip = bar.cardTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->scaleY(), -1);
    EXPECT_EQ(tip->scaleX(), seat == 4 ? -1 : 1);
    // In screen terms the card stands at 512 - 212 + 152 = 452 and 288 - 288 + 24 = 24. The hint
    // points at it from 40 above, at 64, and is flipped upside down for that.
    EXPECT_EQ(tip->position(), (Vec2{452, 64}));
    advance(2, STEP);
    shots.shoot("icon_bar_card_tip", {300, 40, 400, 140});
    // The two seconds spent on the picture are taken off, so the whole wait is the hint's time,
    // its fade and one frame.
    advance(CatchFishIcon::CARD_TIP_SECONDS - 2 + CatchFishIcon::TIP_FADE_SECONDS + STEP, STEP);
    EXPECT_EQ(bar.cardTip(), nullptr);
    _hud->removeFromParent();

    EXPECT_EQ(makeLayer(false).cardTip(), nullptr);
    _hud->removeFromParent();
    // The same new role gets no hint when the card feature is switched off.
    EXPECT_EQ(makeLayer(true, {"card"}).cardTip(), nullptr);
}

TEST_F(IconBarTest, AWidgetGetsOneBubbleInItsLifeAndReleasingItsIconTakesItAway) {
    ctrls().get<LoginCtrl>().getModel().setNewRole(true);
    CatchFishIcon& bar = build();
    MainIcon& aim = icon(bar, "Aim");
    const IconConfig::Tip tip{.content = "点这里", .flipY = -1, .offsetY = 40};
    // The icon lends two things: tip receives the bubble, and hasTips remembers that one was
    // given.
    bar.addTip(aim.tip, aim.hasTips, tip, aim.position());
    ASSERT_NE(aim.tip.get(), nullptr);
    Ref<Node> first = aim.tip;
    tapOn(aim.button());
    // The bubble goes within the tap, without a fade.
    EXPECT_FALSE(first.get());
    // The flag outlasts the bubble, so the second call adds nothing and the reference stays empty.
    bar.addTip(aim.tip, aim.hasTips, tip, aim.position());
    EXPECT_EQ(aim.tip.get(), nullptr);
}

TEST_F(IconBarTest, ABarThatGoesWithItsLayerTicksNoMore) {
    CatchFishIcon& bar = build();
    Ref<Node> kept = &bar;
    _hud->removeFromParent();
    // Long enough for two ticks, which would run into a destroyed bar if its timer had outlived
    // it.
    advance(2.5, STEP);
    EXPECT_FALSE(kept.get());
    // The role's model is still there and tells its listeners, so the bar must have stopped
    // listening when it went. Getting past this line is the check.
    pushRedPoint("Mail", true);
}

}  // namespace ondavel::test
