// The windows around the login, filled from the login model and touched as a player does: the notice board, the
// server list, the create-role popup, the user agreement and the customer-service window.
#include <filesystem>
#include <fstream>
#include <regex>

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include "app/ctrls/login_ctrl.h"
#include "app/views/component/nickname_field.h"
#include "app/views/component/rich_text_scroll.h"
#include "app/views/customer/customer_view.h"
#include "app/views/customer/customer_view_name.h"
#include "app/views/login/announcement_view.h"
#include "app/views/login/create_role_view.h"
#include "app/views/login/create_role_view_name.h"
#include "app/views/login/procotol_view.h"
#include "app/views/login/procotol_view_name.h"
#include "app/views/login/server_list_view.h"
#include "config/protocol_conf.h"
#include "engine/core/random.h"
#include "engine/io/file_system.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/app/app_fixture.h"
#include "support/app/screen.h"
#include "support/app/shots.h"
#include "support/paths.h"
#include "support/touches.h"

namespace ondavel::test {
namespace {

// Fills the login model by hand, opens one window at a time over it and checks what the window
// shows and what a touch does. The model belongs to the LoginCtrl held by the global controllers,
// and the windows read it from there, so a test sets its data first and shows the window
// afterwards. Results come back in two ways: through the node tree, searched by node name, and
// through the handlers passed to show. NoticeBoard builds on the same fixture and adds a ready set
// of notices.
class LoginWindows : public ::testing::Test {
protected:
    LoginModel& model() { return ctrls().get<LoginCtrl>().getModel(); }
    ViewMgr& views() { return fixture.viewMgr(); }

    AppFixture fixture;
    Shots shots;
};

// Builds numbered lines, each ended by a break: lines(2, "a") gives "1. a<br />2. a<br />", and a
// count of 0 gives an empty string. The notice tests use it to get a text taller than its area.
std::string lines(int count, const std::string& text) {
    std::string markup;
    for (int i = 1; i <= count; ++i) markup += fmt::format("{}. {}<br />", i, text);
    return markup;
}

// --- The notice board

class NoticeBoard : public LoginWindows {
protected:
    // The three notices differ on purpose: the first is long enough to scroll, the second is
    // maintenance with markup in its content, and the third is short with markup in its title. The
    // tests refer to them by index, so their order matters.
    void SetUp() override {
        model().setNoticeInfo({.version = 2,
                               .announce = {{.title = "版本公告",
                                             .content = lines(24, "鱼群游动更加流畅"),
                                             .announceTime = "2026-01-01 10:00",
                                             .type = NoticeType::NORMAL},
                                            {.title = "停服维护",
                                             .content = "<font color=#ffe08a>今晚维护一小时。</font>",
                                             .announceTime = "2026-01-02 22:00",
                                             .type = NoticeType::MAINTAIN},
                                            {.title = "<b>新活动</b>",
                                             .content = "签到领金币。",
                                             .announceTime = "2026-01-03 09:30",
                                             .type = NoticeType::NORMAL}}});
    }

    // Without a handler the board gets an empty std::function, so closing such a board has to work
    // with nothing to call.
    AnnouncementView& open(std::function<void()> closeHandler = {}) {
        return static_cast<AnnouncementView&>(views().show(ANNOUNCEMENT_VIEW, {.closeHandler = closeHandler}));
    }
    static std::vector<Node*> tabs(AnnouncementView& board) { return part<ListView>(board, "listTab").items(); }
    static bool selected(Node* tab) { return ViewBase::seekChild(tab, "imgSelected")->visible(); }
    // Takes the first child of the scrolled area as the notice text. Anything put in front of the
    // label there makes this cast throw.
    static const HTMLLabel& text(AnnouncementView& board) {
        return dynamic_cast<const HTMLLabel&>(*part<ScrollView>(board, "listContent").inner().children().front());
    }
};

TEST_F(NoticeBoard, ShowsOneTabPerNoticeAndTheFirstNotice) {
    AnnouncementView& board = open();
    run(0.3);
    shots.shoot("announcement", {100, 40, 824, 496});
    const auto shown = tabs(board);
    ASSERT_EQ(shown.size(), 3U);
    // A title is shown as it stands, never as markup.
    EXPECT_EQ(dynamic_cast<Text*>(ViewBase::seekChild(shown[2], "txtTab"))->text(), "<b>新活动</b>");
    EXPECT_TRUE(selected(shown[0]));
    EXPECT_FALSE(selected(shown[1]));
    EXPECT_EQ(part<Text>(board, "txtTitle").text(), "版本公告");
    EXPECT_EQ(part<Text>(board, "txtTime").text(), fmt::sprintf(_T("ANNOUNCEMENT_TIME"), "2026-01-01 10:00"));
    // getString returns the markup as it was set, breaks included, not the text as laid out, so it
    // can be compared with the source string.
    EXPECT_EQ(text(board).getString(), lines(24, "鱼群游动更加流畅"));
}

TEST_F(NoticeBoard, ATabShowsItsNoticeAtTheTopOfTheAreaThatNeverShrinks) {
    AnnouncementView& board = open();
    auto& area = part<ScrollView>(board, "listContent");
    const float tall = area.innerSize().height;
    // Guards the checks below: if the first notice fitted into the area, an inner height that
    // stays the same would prove nothing.
    EXPECT_GT(tall, area.size().height);

    tapOn(*tabs(board)[2]);
    EXPECT_EQ(board.current(), 2U);
    EXPECT_TRUE(selected(tabs(board)[2]));
    EXPECT_FALSE(selected(tabs(board)[0]));
    EXPECT_EQ(text(board).getString(), "签到领金币。");
    EXPECT_EQ(area.innerSize().height, tall);
    // y grows upwards, so a label at the full inner height hangs from the top edge. With the
    // height kept from the long notice, a short text placed by its own height would sit too low.
    EXPECT_EQ(text(board).position().y, tall);
    EXPECT_EQ(area.scrolledPercent().y, 0);

    // Touching the shown tab again keeps it chosen and does not show its notice afresh.
    area.jumpToBottom();
    tapOn(*tabs(board)[2]);
    EXPECT_TRUE(selected(tabs(board)[2]));
    EXPECT_EQ(area.scrolledPercent().y, 100);
}

TEST_F(NoticeBoard, ABoardWithoutNoticesOpensEmpty) {
    // Replaces the three notices that SetUp has already stored with a set that has a version but
    // no entries.
    model().setNoticeInfo({.version = 3});
    AnnouncementView& board = open();
    EXPECT_TRUE(tabs(board).empty());
    // With no notices nothing is chosen, which is told apart from index 0, the first notice.
    EXPECT_EQ(board.current(), std::nullopt);
    EXPECT_EQ(part<Text>(board, "txtTitle").text(), "");
    EXPECT_NE(board.getCloseButton(), nullptr);
}

TEST_F(NoticeBoard, TheCloseHandlerRunsOnceHoweverTheBoardCloses) {
    const std::vector<std::pair<const char*, std::function<void(AnnouncementView&)>>> ways{
        {"its button",
         [](AnnouncementView& board) {
             // The middle of the button's box in world coordinates: a box at x 100 and 40 wide is
             // touched at 120.
             const Rect box = board.getCloseButton()->worldBox();
             tap({box.x + box.width / 2, box.y + box.height / 2});
         }},
        {"a touch outside", [](AnnouncementView&) { tap({6, 6}); }},
        {"the view manager", [](AnnouncementView&) { viewMgr().close(ANNOUNCEMENT_VIEW); }},
    };
    for (const auto& [way, closeIt] : ways) {
        SCOPED_TRACE(way);
        // A new counter for each way, so the expected 1 covers this board alone.
        int closed = 0;
        AnnouncementView& board = open([&] { ++closed; });
        // Time must not run on between this close and the next one: board is a plain reference,
        // and the second close needs the view to exist still.
        closeIt(board);
        // Closed again before it is gone, as a view manager that clears its windows does.
        views().close(board);
        run(0.1);
        EXPECT_FALSE(views().isOpen(ANNOUNCEMENT_VIEW));
        EXPECT_EQ(closed, 1);
    }
}

// --- The server list

TEST_F(LoginWindows, TheServerListHandsOverTheChosenServer) {
    // Server ids start at 1 and rows at 0, so the two cannot be mixed up unnoticed: row 2 holds
    // server 3. That server is also the one that is not open, and the last name carries markup
    // that must be shown as written.
    std::vector<ServerInfo> servers;
    for (auto [sid, name, open] : {std::tuple{1, "碧海一区", true}, std::tuple{2, "珊瑚二区", true},
                                   std::tuple{3, "深海三区", false}, std::tuple{4, "<i>浅滩</i>四区", true}})
        servers.push_back({.sid = sid, .name = name, .addr = "127.0.0.1", .port = 1, .allowStatus = open});
    model().setAuthInfo({.accountName = "diver", .serverList = servers, .time = 1, .token = "t"});
    // Records every call of the handler in order, so repeated calls show up as well as wrong ids.
    std::vector<int32_t> entered;
    auto& list = static_cast<ServerListView&>(
        views().show(SERVER_LIST_VIEW, {.onChoose = [&](const ServerInfo& server) { entered.push_back(server.sid); }}));
    run(0.3);
    shots.shoot("server_list", {312, 130, 400, 330});
    const auto rows = part<ListView>(list, "listServer").items();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(dynamic_cast<Text*>(ViewBase::seekChild(rows[3], "txtServer"))->text(), "<i>浅滩</i>四区");
    EXPECT_EQ(list.chosen(), 0U);

    tapOn(*rows[2]);
    // Goes through all the rows, because choosing one must also clear the box of the row chosen
    // before, here row 0.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(dynamic_cast<CheckBox*>(ViewBase::seekChild(rows[i], "chkServerItem"))->selected(), i == 2);
    // Two taps give two calls, both with server 3, although it is not open. The list neither
    // filters the choice nor closes itself after handing it over; closing is left to the handler.
    tapOn(part(list, "btnEnterServer"));
    tapOn(part(list, "btnEnterServer"));
    EXPECT_EQ(entered, (std::vector<int32_t>{3, 3}));
    EXPECT_TRUE(views().isOpen(SERVER_LIST_VIEW));
}

// A choice whose handler ends the login road (the controllers reset, the list closed) leaves nothing dangling.
TEST_F(LoginWindows, AChoiceMayDropTheControllerAndTheList) {
    model().setAuthInfo({.serverList = std::vector<ServerInfo>{{.sid = 1, .name = "碧海一区"}, {.sid = 2}}});
    // The handler runs while the list is still dealing with the tap. It first drops the
    // controllers, and with them the login model that holds the servers, then closes the list
    // itself, so the list may not rely on either once the handler returns. The test does not touch
    // its own reference to the list after the tap either.
    auto& list = views().show(SERVER_LIST_VIEW, {.onChoose = [](const ServerInfo&) {
                                  ctrls().reset();
                                  viewMgr().closeAll();
                              }});
    tapOn(part(list, "btnEnterServer"));
    run(0.1);
    EXPECT_FALSE(views().isOpen(SERVER_LIST_VIEW));
    EXPECT_FALSE(ctrls().has<LoginCtrl>());
}

// --- The create-role popup

TEST_F(LoginWindows, RandomNamesAreThreeCapitalsAndAFourDigitNumber) {
    // The number has no leading zero, so it runs from 1000 to 9999: "ABC1000" fits and "ABC0999"
    // does not. regex_match compares the whole name, so extra characters before or after fail too.
    const std::regex form("[A-Z]{3}[1-9][0-9]{3}");
    // A fixed seed gives the same names on every run, so a failure can be repeated.
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        const std::string name = NicknameField::randomName(random);
        ASSERT_TRUE(std::regex_match(name, form)) << name;
    }
}

TEST_F(LoginWindows, TheAvatarArrowsWrapRound) {
    auto& popup = static_cast<CreateRoleView&>(views().show(CREATE_ROLE_VIEW));
    run(0.3);
    shots.shoot("create_role", {262, 113, 500, 350});
    // Avatars count from 1 to 5: left from 1 goes to 5, and right from 5 goes back to 1.
    EXPECT_EQ(popup.avatar(), 1);
    EXPECT_EQ(popup.getCloseButton(), nullptr);
    tapOn(part(popup, "btnLeft"));
    EXPECT_EQ(popup.avatar(), 5);
    // Compares the picture with the frame of that number, so an arrow that changes the number but
    // not the image fails here.
    EXPECT_EQ(part<ImageView>(popup, "imgAvatar").picture().frame(), engine().frames().find("avatars/avatar_5.png"));
    tapOn(part(popup, "btnRight"));
    EXPECT_EQ(popup.avatar(), 1);
}

TEST_F(LoginWindows, TheNameBoxRefusesAListedPhraseAndEmptiesToBlanks) {
    const auto folder = scratchDir();
    std::filesystem::create_directories(folder / "misc");
    // A list of its own, beside the shipped one.
    std::ofstream(folder / "misc" / "test_words.dat") << "坏蛋|1\n";
    // The unnamed stream above is destroyed at the end of its statement, so the list is written
    // out by now. The folder has to be on the search path before init looks up the relative name.
    fixture.engine().files().addSearchPath(folder);
    wordFilter().init("misc/test_words.dat");

    auto& popup = static_cast<CreateRoleView&>(views().show(CREATE_ROLE_VIEW));
    // The popup opens with a name already accepted; it is kept to see that the box returns to it.
    const std::string first = popup.nickname().accepted();
    EXPECT_EQ(part<EditBox>(popup, CreateRoleView::NAME_BOX_NAME).text(), first);
    // The listed phrase stands after another character, so the check has to find it inside a name
    // and not only as the whole name.
    typeInto(popup, CreateRoleView::NAME_BOX_NAME, "小坏蛋");
    EXPECT_EQ(part<EditBox>(popup, CreateRoleView::NAME_BOX_NAME).text(), first);
    EXPECT_EQ(tips(), std::vector<std::string>{_T("NICKNAME_IS_VALID")});

    // Nothing goes out without a name: there is no session to send it on.
    typeInto(popup, CreateRoleView::NAME_BOX_NAME, "   ");
    // Blanks are not refused like a listed phrase: they are accepted as an empty name, which
    // replaces the earlier one and is stopped only at the create button.
    EXPECT_EQ(popup.nickname().accepted(), "");
    tapOn(part(popup, "btnCreate"));
    EXPECT_EQ(tips(1).back(), _T("NICKNAME_IS_NULL"));
    EXPECT_TRUE(views().isOpen(CREATE_ROLE_VIEW));
}

// --- The agreement and customer service

TEST_F(LoginWindows, TheAgreementShowsItsTextFromTheTop) {
    auto& agreement = static_cast<ProcotolView&>(views().show(PROTOCOL_VIEW));
    run(0.3);
    shots.shoot("protocol", {100, 40, 824, 496});
    const HTMLLabel& label = *agreement.text().label();
    EXPECT_EQ(label.getString(), _C<ProtocolConf>().find("protocol")->content);
    const auto& area = part<ScrollView>(agreement, "listAnnc");
    // The inner area is as high as the laid-out text, so the scroll range ends with its last line.
    // A label 900 high gives an inner height of 900 and stands at y = 900, the top edge.
    EXPECT_EQ(area.innerSize().height, label.size().height);
    EXPECT_EQ(label.position(), (Vec2{ProcotolView::TEXT_LEFT, area.innerSize().height}));
}

TEST_F(LoginWindows, CustomerServiceShowsTheServersTextOrANoteWhileThereIsNone) {
    // A pointer and not a reference, since the window is opened a second time below and the
    // variable has to follow the new one.
    auto* window = &static_cast<CustomerView&>(views().show(CUSTOMER_VIEW));
    EXPECT_EQ(window->text().label()->getString(), _T("CUSTOMER_LOADING"));
    views().close(CUSTOMER_VIEW);
    run(0.1);
    // Set while the window is closed, so the check covers the text read on opening, not an update
    // of a window already shown.
    model().setCustomerData({.content = "<font color=#ffe08a>客服中心</font><br />有问题请留言。"});
    window = &static_cast<CustomerView&>(views().show(CUSTOMER_VIEW));
    EXPECT_EQ(window->text().label()->getString(), "<font color=#ffe08a>客服中心</font><br />有问题请留言。");
}

}  // namespace
}  // namespace ondavel::test
