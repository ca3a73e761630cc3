// The private rooms by real taps against the local server: the list's cards, the create panel and its drop-down,
// the password panel against a second client's locked room, the confirmation a player in a private room gets, and
// leaving by the icon bar.
#include "app/views/vip_room/vip_room_view.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/ctrls/catch_fish_ctrl.h"
#include "app/ctrls/role_ctrl.h"
#include "app/errors/catch_fish_error.h"
#include "app/errors/errmsg.h"
#include "app/messages/m_catch_fish.h"
#include "app/views/catch_fish/catch_fish_ui.h"
#include "app/views/catch_fish/catch_fish_view_name.h"
#include "app/views/component/alert_view.h"
#include "app/views/component/drop_list.h"
#include "app/views/vip_room/vip_room_create.h"
#include "app/views/vip_room/vip_room_pwd.h"
#include "devserver/fish_room.h"
#include "devserver/fish_rooms.h"
#include "devserver/server_state.h"
#include "engine/core/log.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "proto/catch_fish.pb.h"
#include "support/app/screen.h"
#include "support/app/server_fixture.h"
#include "support/app/shots.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

constexpr double FRAME = 1.0 / 60;
// The black cover over a room change, which takes the touches while it fades.
constexpr double ENTRY_FADE_SECONDS = 0.6;
constexpr const char* PASSWORD = "k3yQ7";
constexpr const char* WRONG = "w1ronGz";
// Beside every panel, on the dimmed screen.
constexpr Vec2 BESIDE{20, 20};

// The fishing scene as far as the private rooms need it: the heads-up layer (with its icon bar) for its room.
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

class VipRoomViewTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        fixture.app().views().substitute<SceneStandIn>(CATCH_FISH_VIEW);
        ctrls().get<RoleCtrl>().getModel().setRoleId(roleId);
        ctrls().get<CatchFishCtrl>().enterRoom();
        ASSERT_TRUE(pumpUntil([this] { return hud() && hud()->getSelfPlayer(); }));
        settle();
    }
    void TearDown() override {
        for (auto& other : _others) other.session->close();
    }

    CatchFishUI* hud() { return dynamic_cast<CatchFishUI*>(fixture.viewMgr().getViewByName(CATCH_FISH_UI)); }
    CatchFishModel& room() { return ctrls().get<CatchFishCtrl>().getModel(); }
    void settle() {
        advance(ENTRY_FADE_SECONDS, FRAME);
        roundTrip();
    }
    VipRoomView& open() {
        auto& view = static_cast<VipRoomView&>(fixture.viewMgr().show(VIP_ROOM_VIEW));
        roundTrip();
        return view;
    }
    VipRoomView* openView() {
        auto* view = dynamic_cast<VipRoomView*>(fixture.viewMgr().getViewByName(VIP_ROOM_VIEW));
        return view && !view->closed() ? view : nullptr;
    }
    // Waits for the room change a granted request makes.
    void changedRoom(const std::function<bool()>& done) {
        ASSERT_TRUE(pumpUntil([&] { return hud() && hud()->getSelfPlayer() && done(); }));
        settle();
    }
    AlertView* box() {
        AlertView* found = nullptr;
        for (const auto& child : fixture.viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* alert = dynamic_cast<AlertView*>(child.get()); alert && !alert->closed()) found = alert;
        return found;
    }
    Node& card(VipRoomView& view, int32_t roomId) {
        const std::string title = fmt::sprintf(_T("VIP_ROOM_ID"), roomId);
        for (Node* shown : view.cards())
            if (ViewBase::needChild<Text>(*shown, "txtRoomId").text() == title) return *shown;
        throw std::runtime_error("no card of room " + std::to_string(roomId));
    }
    void tapCard(VipRoomView& view, int32_t roomId) {
        tapOn(ViewBase::needChild(card(view, roomId), "imgItemBg"));
        roundTrip();
    }
    // Creates a private room by the window's taps, choosing the minimum's item `choice` (0: no limit).
    void createByTaps(VipRoomView& view, const std::string& password, size_t choice = 0) {
        tapOn(part(view, "btnCreate"));
        // A player in a private room agrees to leave it.
        if (AlertView* asked = box()) tapOn(part(*asked, "btnOk"));
        VipRoomCreate& panel = view.createPanel();
        ASSERT_TRUE(panel.visible());
        EXPECT_EQ(part<Text>(panel, "txtMinLevel").text(), _T("VIP_ROOM_MIN_LEVEL_NO_LIMIT"));
        if (!password.empty()) typeInto(panel, "editPwd", password);
        if (choice > 0) {
            tapOn(part(panel, "pnlMinLevel"));
            ASSERT_TRUE(part(panel, "pnlMinLevelList").visible());
            auto& list = part<ListView>(panel, "listMinLevel");
            EXPECT_TRUE(dropList::marked(dynamic_cast<Panel&>(*list.itemAt(0))));
            tapOn(*list.itemAt(choice));
            EXPECT_FALSE(part(panel, "pnlMinLevelList").visible());
            // Only the chosen row is lit.
            for (size_t i = 0; i < list.itemCount(); ++i)
                EXPECT_EQ(dropList::marked(dynamic_cast<Panel&>(*list.itemAt(i))), i == choice) << i;
        }
        tapOn(part(panel, "btnCreate"));
        roundTrip();
    }

    // Another player on a client of his own, and what he asks the server.
    struct Other {
        std::unique_ptr<Session> session;
        int32_t roleId = 0;
    };
    Other& other(const std::string& account) {
        OtherPlayer joined = joinOther(account, account);
        return _others.emplace_back(Other{std::move(joined.session), joined.roleId});
    }
    template <class Req, class Resp>
    RequestResult<Resp> ask(Other& who, Request<Req, Resp> message, const Req& body) {
        std::optional<RequestResult<Resp>> got;
        who.session->request(_owner, message, body, [&](const RequestResult<Resp>& result) { got = result; });
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
        return got.value_or(RequestResult<Resp>{});
    }
    int32_t createFor(Other& who, const std::string& password, int minGunLevel = 0) {
        catch_fish::CreateVipRoom create;
        create.set_password(password);
        create.set_min_gun_level(minGunLevel);
        auto result = ask(who, M_CatchFish::createVipRoom, create);
        EXPECT_TRUE(result.ok());
        return result.data ? result.data->room_id() : 0;
    }
    const FishRoom* serverRoom() { return server.state().rooms().roomOf(roleId); }

    Shots shots;
    std::vector<Other> _others;
    Lifetime _owner;
};

TEST_F(VipRoomViewTest, ALockedRoomCreatedByTapsLetsASecondClientInOnlyWithItsPassword) {
    const int64_t gold = serverRole().gold;
    VipRoomView& view = open();
    createByTaps(view, std::string("  ") + PASSWORD + " ");
    changedRoom([this] { return room().isVipRoom(); });
    EXPECT_EQ(openView(), nullptr);
    const int32_t id = *room().getVipRoomId();
    ASSERT_NE(serverRoom(), nullptr);
    EXPECT_EQ(serverRoom()->id(), id);
    // The blanks typed round it are not part of it; the price is the server's and reaches the wallet.
    EXPECT_EQ(serverRoom()->privacy()->password, PASSWORD);
    EXPECT_EQ(serverRole().gold, gold - FishRooms::CREATE_VIP_ROOM_COST);
    EXPECT_EQ(ctrls().get<RoleCtrl>().getModel().getGold(), serverRole().gold);
    EXPECT_EQ(part<Text>(*hud(), "txtInfo").text(), fmt::sprintf(_T("VIP_ROOM_ID"), id));

    Other& second = other("player2");
    auto list = ask(second, M_CatchFish::getVipRoomList, NoBody{});
    ASSERT_EQ(list.data->rooms_size(), 1);
    EXPECT_TRUE(list.data->rooms(0).has_password());
    catch_fish::EnterVipRoom enter;
    enter.set_room_id(id);
    enter.set_password("wrong");
    EXPECT_EQ(ask(second, M_CatchFish::enterVipRoom, enter).errorCode, CatchFishError::vipRoomPasswordError);
    enter.set_password(PASSWORD);
    auto entered = ask(second, M_CatchFish::enterVipRoom, enter);
    ASSERT_TRUE(entered.ok());
    EXPECT_EQ(entered.data->players_size(), 2);
    roundTrip();
    EXPECT_NE(room().getPlayerInfo(second.roleId), nullptr);
}

TEST_F(VipRoomViewTest, TheCardOfALockedRoomAsksForThePasswordAndAWrongOneKeepsThePanel) {
    // Every line the client and the server log meanwhile, at every level: no password is among them.
    std::vector<std::string> logged;
    const LogLevel threshold = Log::threshold();
    Log::setThreshold(LogLevel::debug);
    Log::Sink previous;
    previous = Log::setSink([&](LogLevel level, std::string_view line) {
        logged.emplace_back(line);
        if (previous) previous(level, line);
    });
    Other& first = other("player2");
    const int32_t id = createFor(first, PASSWORD);
    VipRoomView& view = open();
    ASSERT_EQ(view.cards().size(), 1U);
    tapCard(view, id);
    VipRoomPwd& panel = view.pwdPanel();
    ASSERT_TRUE(panel.visible());
    EXPECT_EQ(panel.roomId(), id);
    EXPECT_EQ(part<Text>(panel, "txtPasswordTitle").text(), fmt::sprintf(_T("VIP_ROOM_ID"), id));
    shots.shoot("vip_room_password");

    typeInto(panel, "editPwd", WRONG);
    tapOn(part(panel, "btnEnter"));
    roundTrip();
    EXPECT_EQ(tips(), std::vector<std::string>{errmsg(CatchFishError::vipRoomPasswordError)});
    EXPECT_TRUE(panel.visible());
    EXPECT_NE(openView(), nullptr);
    EXPECT_FALSE(room().isVipRoom());

    typeInto(panel, "editPwd", PASSWORD);
    tapOn(part(panel, "btnEnter"));
    changedRoom([this] { return room().isVipRoom(); });
    EXPECT_EQ(openView(), nullptr);
    EXPECT_EQ(room().getVipRoomId(), id);
    // Both see each other: the first player in this client's room, this one in the first's server seat list.
    EXPECT_NE(room().getPlayerInfo(first.roleId), nullptr);
    EXPECT_NE(server.state().rooms().roomOf(first.roleId)->seatOf(roleId), nullptr);

    Log::setSink(previous);
    Log::setThreshold(threshold);
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
        EXPECT_EQ(line.find(WRONG), std::string::npos) << line;
    }
    EXPECT_FALSE(logged.empty());
}

TEST_F(VipRoomViewTest, TheDropDownSendsTheChosenMinimumAndAPlayerInAPrivateRoomIsAskedFirst) {
    serverRole().gunLevel = 5000;
    VipRoomView& view = open();
    // No limit is the reset choice and sends 0.
    createByTaps(view, "");
    changedRoom([this] { return room().isVipRoom(); });
    EXPECT_EQ(serverRoom()->privacy()->minGunLevel, 0);
    EXPECT_TRUE(serverRoom()->privacy()->password.empty());
    const int32_t first = *room().getVipRoomId();

    // From inside a private room, opening another asks first, and cancelling changes nothing; the fifth item is 2000.
    VipRoomView& again = open();
    tapOn(part(again, "btnCreate"));
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(again.createPanel().visible());
    tapOn(part(*box(), "btnCancel"));
    EXPECT_FALSE(again.createPanel().visible());
    createByTaps(again, "", 5);
    changedRoom([&] { return room().isVipRoom() && room().getVipRoomId() != first; });
    EXPECT_EQ(serverRoom()->privacy()->minGunLevel, 2000);
}

TEST_F(VipRoomViewTest, CardsFillTwoColumnsRowByRowFromTheTop) {
    VipRoomView& empty = open();
    auto& list = part<ScrollView>(empty, "listRoom");
    const Size area = list.innerSize();
    EXPECT_TRUE(empty.cards().empty());
    EXPECT_EQ(list.innerSize().height, area.height);
    tapOn(part(empty, "btnBack"));
    EXPECT_EQ(openView(), nullptr);

    std::vector<int32_t> ids;
    for (int k = 0; k < 5; ++k) {
        Other& host = other(fmt::format("host{}", k));
        server.state().roles().find(host.roleId)->gunLevel = 1000;
        ids.push_back(createFor(host, k % 2 ? PASSWORD : "", k == 1 ? 500 : 0));
    }
    VipRoomView& view = open();
    ASSERT_EQ(view.cards().size(), 5U);
    const Size cardSize = part(view, "pnlItemRoom").size();
    const float inner = part<ScrollView>(view, "listRoom").innerSize().height;
    EXPECT_EQ(inner, std::max(area.height, 3 * cardSize.height));
    for (size_t i = 0; i < ids.size(); ++i) {
        Node& shown = card(view, ids[i]);
        EXPECT_EQ(shown.position(), (Vec2{static_cast<float>(i % 2) * (cardSize.width + VipRoomView::COLUMN_GAP),
                                          inner - static_cast<float>(i / 2 + 1) * cardSize.height}))
            << i;
        EXPECT_EQ(ViewBase::needChild(shown, "imgLock").visible(), i % 2 == 1) << i;
        EXPECT_EQ(ViewBase::needChild(shown, "txtMinLevel").visible(), i == 1) << i;
        // The creator sits on the first seat of the order 3, 1, 4, 2, and no other.
        for (int pos = 1; pos <= 4; ++pos)
            EXPECT_EQ(ViewBase::needChild(shown, fmt::format("pnlAvatar{}", pos)).visible(), pos == 3) << i;
    }
    EXPECT_EQ(ViewBase::needChild<Text>(card(view, ids[1]), "txtMinLevel").text(),
              fmt::sprintf(_T("VIP_ROOM_MIN_LEVEL"), 500));
    shots.shoot("vip_room_list");
}

TEST_F(VipRoomViewTest, AnEmptyListSaysHowToOpenARoomUntilOneArrives) {
    VipRoomView& view = open();
    const Node& line = part(view, "txtNoRoom");
    EXPECT_TRUE(line.visible());
    EXPECT_EQ(part<Text>(view, "txtNoRoom").text(), _T("VIP_ROOM_NO_ROOM"));
    shots.shoot("vip_room_empty");

    Other& host = other("host0");
    const int32_t id = createFor(host, "");
    ctrls().get<CatchFishCtrl>().getVipRoomList();
    roundTrip();
    ASSERT_EQ(view.cards().size(), 1U);
    EXPECT_NO_THROW(card(view, id));
    EXPECT_FALSE(line.visible());
}

TEST_F(VipRoomViewTest, InAPrivateRoomItsOwnCardTipsAndAnotherCardAsksBeforeLeaving) {
    Other& host = other("player2");
    const int32_t locked = createFor(host, PASSWORD);
    Other& host2 = other("player3");
    const int32_t open_ = createFor(host2, "");
    ctrls().get<CatchFishCtrl>().createVipRoom({});
    changedRoom([this] { return room().isVipRoom(); });
    const int32_t own = *room().getVipRoomId();

    VipRoomView& view = open();
    ASSERT_EQ(view.cards().size(), 3U);
    tapCard(view, own);
    EXPECT_EQ(tips(), std::vector<std::string>{_T("VIP_ROOM_ALREADT_ENTER")});
    EXPECT_EQ(box(), nullptr);

    // Cancelling changes nothing; confirming with a locked room opens its password panel.
    tapCard(view, locked);
    ASSERT_NE(box(), nullptr);
    tapOn(part(*box(), "btnCancel"));
    roundTrip();
    EXPECT_EQ(room().getVipRoomId(), own);
    EXPECT_FALSE(view.pwdPanel().visible());
    tapCard(view, locked);
    tapOn(part(*box(), "btnOk"));
    EXPECT_TRUE(view.pwdPanel().visible());
    EXPECT_EQ(view.pwdPanel().roomId(), locked);
    tap(BESIDE);
    EXPECT_FALSE(view.pwdPanel().visible());

    // Confirming with an open room enters it at once.
    tapCard(view, open_);
    tapOn(part(*box(), "btnOk"));
    changedRoom([&] { return room().getVipRoomId() == open_; });
    EXPECT_EQ(openView(), nullptr);
}

TEST_F(VipRoomViewTest, LeaveEndsInAPublicRoomWithTheListOpen) {
    ctrls().get<CatchFishCtrl>().createVipRoom({});
    changedRoom([this] { return room().isVipRoom(); });
    auto* leave = hud()->getIconByName("Leave");
    ASSERT_NE(leave, nullptr);
    // However many icons the column above it holds, it stays on the screen (its anchor is its bottom).
    EXPECT_GE(leave->position().y, 0);
    tapOn(*leave);
    ASSERT_NE(box(), nullptr);
    tapOn(part(*box(), "btnOk"));
    ASSERT_TRUE(pumpUntil([this] { return openView() != nullptr; }));
    roundTrip();
    EXPECT_FALSE(room().isVipRoom());
    EXPECT_FALSE(serverRoom()->privacy().has_value());
    // The emptied private room went with its last player.
    EXPECT_TRUE(openView()->cards().empty());
}

TEST_F(VipRoomViewTest, ThePasswordBoxTakesTenCharactersAndDropsSurroundingBlanks) {
    VipRoomView& view = open();
    tapOn(part(view, "btnCreate"));
    struct Case {
        std::string typed;
        std::string kept;
    };
    // The box takes an address's characters, so a blank is never part of a password.
    for (const Case& c : {Case{"abcdefghijk", "abcdefghij"}, Case{"  pass  ", "pass"}, Case{"a b", "ab"}}) {
        typeInto(view.createPanel(), "editPwd", c.typed);
        EXPECT_EQ(part<EditBox>(view.createPanel(), "editPwd").text(), c.kept) << c.typed;
    }
    EXPECT_TRUE(part<EditBox>(view.createPanel(), "editPwd").password());
    // Shown again, the panel is reset.
    tapOn(part(view.createPanel(), "btnClose"));
    EXPECT_FALSE(view.createPanel().visible());
    tapOn(part(view, "btnCreate"));
    EXPECT_TRUE(part<EditBox>(view.createPanel(), "editPwd").text().empty());
}

}  // namespace
}  // namespace ondavel::test
