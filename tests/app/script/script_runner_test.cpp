/*
 * Plays short scripts against a small tree of widgets and compares the outcome as one string,
 * either "passed" or a failure message that starts with its line number. The fixture builds an
 * engine on a manual clock, an app and a root view. A script goes through failure to play, which
 * parses it, gives the runner the current host and steps clock and engine together until the
 * runner has finished. Widgets, open views and timers live in the fixture, so within a test they
 * carry over from one script to the next, while the runner is new for each script.
 */
#include "app/script/script_runner.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/messages/message_catalogue.h"
#include "app/script/script_host.h"
#include "app/views/component/tip.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/image_view.h"
#include "lib/rich_text/html_label.h"
#include "support/gl_fixture.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Keeps what a script prints and the pictures it asks for, in order. The fixture and the tests
// hold it through shared pointers, so the records can still be read once the runner is gone.
struct RecordingHost : ScriptHost {
    std::vector<std::string> lines;
    std::vector<std::string> shots;
    void print(std::string_view line) override { lines.emplace_back(line); }
    // Reports success without writing a picture, so a shot line passes and leaves just the file
    // name to check.
    bool shot(const std::string& file) override {
        shots.push_back(file);
        return true;
    }
    // The stats test matches 3, 1.5 and 4.25 literally in the printed line, so these figures and
    // that pattern have to change together.
    FrameFigures figures() const override { return {.drawCalls = 3, .updateMsP99 = 1.5, .frameMsP99 = 4.25}; }
};

// A host with a local server that takes orders and has received what the test says.
struct ServingHost : RecordingHost {
    std::vector<script::ServerOrder> orders;
    // Running totals by message name. The transparent comparator lets find take a string_view
    // without building a string.
    std::map<std::string, int, std::less<>> received;
    void tellServer(const script::ServerOrder& order) override { orders.push_back(order); }
    // A message the test has not set counts as zero, and asking for it adds no entry. The answer
    // is a total that asking does not lower, so telling a new request from one already waited for
    // is left to the runner.
    int requestsReceived(std::string_view message) const override {
        auto it = received.find(message);
        return it == received.end() ? 0 : it->second;
    }
};

// A host whose local server drew the prizes the test says.
struct DrawingHost : RecordingHost {
    std::vector<std::string> drawn;
    // Ignores its argument and gives the same list until the test assigns drawn anew between two
    // scripts.
    std::vector<std::string> serverDrawn(int64_t) const override { return drawn; }
};

class Popup : public ViewBase {};
constexpr ViewName<> POPUP{"POPUP"};

// A touchable box that records the touches it hears.
class Pad : public Widget {
public:
    // The handler keeps a copy of each event for checking after the script has ended. It captures
    // this, so a Pad has to stay at the address where it was built.
    Pad() {
        setTouchEnabled(true);
        onTouch([this](const TouchEvent& e, Widget&) { heard.push_back(e); });
    }
    std::vector<TouchEvent> heard;
};

// The client's stage without its resources: a root view with the view layers, on the manual clock.
class Play : public ::testing::Test {
protected:
    // Runs after the members below are built, so engine, app and root already exist. POPUP is
    // registered here because open and show find a view by its registered name.
    Play() {
        engine.files().addSearchPath(test::resDir());
        app.views().add<Popup>(POPUP);
        viewMgr().init(&root);
    }

    // Runs one script to its end and returns its failure, if there is one. The runner is a local,
    // so what it remembers, such as noted numbers or a finger held down, does not reach the next
    // script.
    std::optional<ScriptRunner::Failure> play(std::string_view source) {
        ScriptRunner runner(Script::parse(source), host);
        // Clock and engine move by the same sixtieth of a second, so frames measures script time:
        // "run 1" takes about 60. The runner is not advanced by hand here; it makes its progress
        // while the engine steps.
        for (frames = 0; !runner.finished() && frames < kMaxFrames; ++frames) {
            clock->advance(1.0 / 60);
            engine.step(1.0 / 60);
        }
        // A script still running after kMaxFrames fails here instead of hanging the test.
        EXPECT_TRUE(runner.finished());
        return runner.failure();
    }
    // Folds success and failure into one string, so a test checks both with the same comparison
    // and sees the full message when it differs.
    std::string failure(std::string_view source) {
        auto failed = play(source);
        return failed ? failed->message() : "passed";
    }
    // Builds the node inside its parent and returns a reference that is good for as long as the
    // parent keeps the node. Of two overlapping or equally named siblings, the one placed later is
    // in front.
    template <class T>
    T& place(std::string name, Rect box, Node& parent) {
        auto& node = parent.add<T>();
        node.setName(std::move(name));
        node.setPosition(box.x, box.y);
        node.setSize(box.width, box.height);
        return node;
    }

    // At 60 frames a second this is about 16.7 s, which leaves room for a script that runs out the
    // default wait of 10 s, or 600 frames.
    static constexpr int kMaxFrames = 1000;
    // The view layers' overlays load pictures, which needs a GL context.
    test::GlWindow window{64, 64};
    // Declared ahead of the engine, whose initialiser uses it. The fixture keeps this pointer in
    // order to advance the time itself.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{{.clock = clock}};
    App app;
    // Made on the engine's stage, so it has to be declared after the engine.
    ViewBase& root = engine.stage().add<ViewBase>();
    // Held as the base host so that a test can put a richer one in its place; play reads the
    // member anew for each script.
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    // Frames the latest script took, counted from zero by play.
    int frames = 0;
};

TEST_F(Play, TapsTheFrontMostShownNodeOfAName) {
    auto& behind = place<Button>("btnOk", {100, 100, 80, 40}, root);
    auto& front = place<Button>("btnOk", {300, 100, 80, 40}, root);
    auto& hidden = place<Button>("btnOk", {500, 100, 80, 40}, root);
    hidden.setVisible(false);
    int clicks[3] = {};
    behind.onClick([&] { ++clicks[0]; });
    front.onClick([&] { ++clicks[1]; });
    hidden.onClick([&] { ++clicks[2]; });

    // The name goes to the second button, placed later and so in front; the third is hidden and
    // passed over. The point (140, 120) is the centre of the first button, which spans 100 to 180
    // across and 100 to 140 in height.
    EXPECT_EQ(failure("tap btnOk\ntap 140 120"), "passed");
    EXPECT_THAT(clicks, ElementsAre(1, 1, 0));
    // Buttons called btnOk are on the screen, but none lies below a POPUP, because that view is
    // not open.
    EXPECT_EQ(failure("tap POPUP/btnOk"), "line 1: tap POPUP/btnOk: nothing named POPUP/btnOk is on the screen");
}

TEST_F(Play, FollowsAPathOfNames) {
    auto& popup = viewMgr().show(POPUP);
    auto& panel = place<Node>("pnlBox", {0, 0, 200, 200}, popup);
    auto& inPopup = place<Button>("btnOk", {10, 10, 50, 50}, panel);
    // A button of the same name outside the popup, placed later: a path that ignored its first
    // part would tap this one, and clicks would fall short of 2.
    place<Button>("btnOk", {600, 10, 50, 50}, root);
    int clicks = 0;
    inPopup.onClick([&] { ++clicks; });
    // The second path leaves out pnlBox and still reaches the button, so a path may skip levels of
    // the tree.
    EXPECT_EQ(failure("tap POPUP/pnlBox/btnOk\ntap POPUP/btnOk"), "passed");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Play, TakesTheNthShownNodeOfANameInTreeOrder) {
    auto& list = place<Node>("listMail", {0, 0, 400, 300}, root);
    int clicks[3] = {};
    for (int i = 0; i < 3; ++i) {
        // The lines lie at heights 200, 100 and 0 and are 90 high, so they do not overlap and a
        // tap can hit just one of them.
        auto& line = place<Button>("pnlMailItem", {0, 200.0F - 100.0F * static_cast<float>(i), 400, 90}, list);
        // The index is captured by value because the loop variable is gone by the time the click
        // comes.
        line.onClick([&clicks, i] { ++clicks[i]; });
        if (i == 0) line.setVisible(false);
    }
    // The hidden first line is not counted.
    EXPECT_EQ(failure("tap listMail/pnlMailItem:1\ntap listMail/pnlMailItem"), "passed");
    // Counting starts at 1 and takes shown lines only, so ":1" is the line with i = 1. Without a
    // number the front-most is taken, which is i = 2.
    EXPECT_THAT(clicks, ElementsAre(0, 1, 1));
    // Three lines exist but two are shown, so the third place is empty.
    EXPECT_EQ(failure("tap listMail/pnlMailItem:3"),
              "line 1: tap listMail/pnlMailItem:3: nothing named listMail/pnlMailItem:3 is on the screen");
}

TEST_F(Play, PressesMovesAndReleasesAFinger) {
    auto& pad = place<Pad>("pad", {0, 0, 400, 400}, root);
    EXPECT_EQ(failure("press 10 20\nmove 30 40\nrelease"), "passed");
    ASSERT_EQ(pad.heard.size(), 3U);
    EXPECT_EQ(pad.heard[0].phase, TouchPhase::began);
    EXPECT_EQ(pad.heard[1].position, Vec2(30, 40));
    EXPECT_EQ(pad.heard[2].phase, TouchPhase::ended);

    EXPECT_EQ(failure("release"), "line 1: release: no finger is down: press first");
    // A finger left down at the end is let go of.
    pad.heard.clear();
    EXPECT_EQ(failure("press 10 20"), "passed");
    // Just the press and its end arrive. The end comes as cancelled, not ended, so a widget can
    // tell it from a real release.
    ASSERT_EQ(pad.heard.size(), 2U);
    EXPECT_EQ(pad.heard[1].phase, TouchPhase::cancelled);
}

TEST_F(Play, TypesIntoAnEditBoxItTappedForTheFocus) {
    auto& edit = place<EditBox>("edtName", {100, 100, 300, 50}, root);
    place<Label>("txtTitle", {100, 300, 300, 50}, root).setText("名字");
    EXPECT_EQ(failure("type edtName 鱼王 1"), "passed");
    EXPECT_EQ(edit.text(), "鱼王 1");
    // The label is found and tapped, but a tap gives it no focus, so the line fails before any
    // text is entered.
    EXPECT_EQ(failure("type txtTitle 鱼"),
              "line 1: type txtTitle 鱼: txtTitle did not take the keyboard focus when tapped");
}

TEST_F(Play, WaitsForViewsAndLetsTimePass) {
    root.after(0.5, [] { viewMgr().show(POPUP); });
    EXPECT_EQ(failure("wait POPUP 1"), "passed");
    // Half a second at 60 frames a second is 30 frames; the tolerance covers the frames in which a
    // line starts and ends.
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_EQ(failure("run 1"), "passed");
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(failure("wait NOTHING 0.25"), "line 1: wait NOTHING 0.25: NOTHING did not open within 0.25 s");
    EXPECT_NEAR(frames, 15, 1);
    EXPECT_EQ(failure("\ngone POPUP 0.2"), "line 2: gone POPUP 0.2: POPUP was still open after 0.2 s");
    root.after(0.1, [] { viewMgr().close(POPUP); });
    EXPECT_EQ(failure("gone POPUP 1"), "passed");
}

TEST_F(Play, OpensAndClosesViewsByName) {
    // A wait of 0 seconds leaves no time for a later change: the view has to be open already when
    // the line is reached.
    EXPECT_EQ(failure("open POPUP\nwait POPUP 0"), "passed");
    EXPECT_EQ(failure("close POPUP\ngone POPUP 0"), "passed");
    // The script before has closed the popup, so this one finds nothing to close.
    EXPECT_EQ(failure("close POPUP"), "line 1: close POPUP: POPUP is not open");
    EXPECT_EQ(failure("open NOPE"), "line 1: open NOPE: view name[NOPE] is invalid");
}

TEST_F(Play, ExpectsTheTextANodeShows) {
    place<Label>("txtGold", {0, 0, 200, 40}, root).setText("1,000");
    place<Button>("btnBuy", {0, 100, 200, 40}, root).setTitleText("购买");
    place<Node>("pnlBox", {0, 200, 200, 40}, root);
    auto& rich = root.add<HTMLLabel>();
    rich.setName("txtAward");
    rich.setString("<font color=#fffc00>5000</font>金币");
    // Texts are compared as shown: the comma in 1,000 belongs to the text, and the rich label is
    // read without its tags, its two pieces joined to 5000金币.
    EXPECT_EQ(failure("expect txtGold 1,000\nexpect btnBuy 购买\nexpect txtAward 5000金币"), "passed");
    EXPECT_EQ(failure("expect txtGold 999"), "line 1: expect txtGold 999: txtGold shows \"1,000\", not \"999\"");
    EXPECT_EQ(failure("expect pnlBox 1"), "line 1: expect pnlBox 1: pnlBox is a Node, which shows no text");
}

TEST_F(Play, WaitsForANodeATipAMoveAndANumberToGrow) {
    auto& gold = place<Label>("txtGold", {0, 0, 200, 40}, root);
    gold.setText("1,000");
    auto& banner = place<Label>("txtBanner", {0, 100, 200, 40}, root);
    banner.setText("欢迎");
    auto& later = place<Button>("btnBuy", {0, 200, 200, 40}, root);
    later.setVisible(false);
    // The callbacks hold references to locals of this test, so they have to fire while it runs;
    // the script below lasts until both have.
    root.after(0.3, [&] {
        later.setVisible(true);
        root.add<Tip>(TipParams{.text = "<font color=#ff0000>服务器忙</font>"});
        gold.setText("61,000");
    });
    root.after(0.6, [&] { banner.setPosition(-5, 100); });
    // Gold is noted as 1000. At 0.3 s the button and the tip appear and gold becomes 61000, so a
    // growth of 60000 is there without further waiting. The banner moves at 0.6 s, which ends the
    // script at about frame 36.
    EXPECT_EQ(failure("note txtGold\nsee btnBuy 1\ntip 服务器忙\ngrows txtGold 60000 0\nmoves txtBanner 1"), "passed");
    EXPECT_NEAR(frames, 36, 2);

    EXPECT_EQ(failure("moves txtBanner 0.2"), "line 1: moves txtBanner 0.2: txtBanner stood still for 0.2 s");
    // No time can be given after a tip's text, which runs to the end of the line, so this waits
    // the full default. The earlier tip is listed to show what was there instead.
    EXPECT_EQ(failure("tip 金币不足"),
              "line 1: tip 金币不足: no tip showed \"金币不足\" within 10 s (showing: \"服务器忙\")");
    later.setVisible(false);
    EXPECT_EQ(failure("see btnBuy 0.1"), "line 1: see btnBuy 0.1: btnBuy was not on the screen within 0.1 s");
    // A hidden node and a name that does not exist both count as unseen.
    EXPECT_EQ(failure("unseen btnBuy 0\nunseen btnMissing 0"), "passed");
    later.setVisible(true);
    EXPECT_EQ(failure("unseen btnBuy 0.1"), "line 1: unseen btnBuy 0.1: btnBuy was still on the screen after 0.1 s");
    root.after(0.3, [&] { later.setVisible(false); });
    EXPECT_EQ(failure("unseen btnBuy 1"), "passed");
    EXPECT_EQ(failure("note txtBanner"),
              "line 1: note txtBanner: txtBanner shows \"欢迎\", which is not a whole number");
    // The first script noted txtGold too, but a noted number lasts only as long as its own script.
    EXPECT_EQ(failure("grows txtGold 1 0"), "line 1: grows txtGold 1 0: no number of txtGold was noted: note it first");
    EXPECT_EQ(failure("note txtGold\ngrows txtGold 5 0.1"),
              "line 2: grows txtGold 5 0.1: txtGold shows 61000, not 61000 + 5 = 61005, after 0.1 s");

    // By the amount an award popup shows, read as the wait begins.
    auto& prize = place<Label>("txtDesc", {0, 300, 200, 40}, root);
    prize.setText("x22");
    // The prize text is emptied in the same moment as gold rises by 22. Had the amount been read
    // at the end of the wait, there would be no number left to read.
    root.after(0.2, [&] {
        gold.setText("61,022");
        prize.setText("");
    });
    EXPECT_EQ(failure("note txtGold\ngrows txtGold txtDesc 1"), "passed");
    prize.setText("x5");
    // The leading x is skipped: x5 gives 5, and 61022 + 5 makes the 61027 of the message.
    EXPECT_EQ(failure("note txtGold\ngrows txtGold txtDesc 0.1"),
              "line 2: grows txtGold txtDesc 0.1: txtGold shows 61022, not 61022 + 5 = 61027, after 0.1 s");
}

TEST_F(Play, AnErrorLoggedWhileItPlaysFailsTheLinePlaying) {
    root.after(0.3, [] { logError("the room has no seat 5"); });
    test::ExpectLoggedErrors expected;
    EXPECT_EQ(failure("time\nrun 1\ntime"), "line 2: run 1: an error was logged (see above)");
    EXPECT_EQ(host->lines.size(), 1U);
}

TEST_F(Play, PrintsTheLocalTimeAndOneLineOfFigures) {
    // The manual clock starts at 2026-01-01 00:00 UTC, eight hours east.
    EXPECT_EQ(failure("run 1\ntime\nstats\nshot room.png"), "passed");
    ASSERT_EQ(host->lines.size(), 2U);
    EXPECT_EQ(host->lines[0], "2026-01-01 08:00:01");
    // The whole line has to match, so a new or reordered figure breaks this. Counts and memory
    // sizes vary and are matched by shape only.
    EXPECT_TRUE(std::regex_match(
        host->lines[1],
        std::regex(R"(\{"frames":\d+,"nodes":\d+,"fish":0,"bullets":0,"draw_calls":3,"texture_mb":[0-9.]+,)"
                   R"("rss_mb":[0-9.]+,"update_ms_p99":1.5,"frame_ms_p99":4.25\})")))
        << host->lines[1];
    EXPECT_THAT(host->shots, ElementsAre("room.png"));
}

TEST_F(Play, TellsTheLocalServerAndWaitsForEachRequestOnce) {
    // The plain recording host overrides none of the server calls, so an order is refused.
    EXPECT_EQ(failure("server drop"),
              "line 1: server drop: no local server runs here: the scripted player starts one with --serve");
    auto serving = std::make_shared<ServingHost>();
    // Later scripts play on this host, while serving keeps the full type for reading the orders.
    host = serving;
    EXPECT_EQ(failure("server refuse on\nserver stall 2"), "passed");
    ASSERT_EQ(serving->orders.size(), 2U);
    EXPECT_TRUE(std::get<script::ServerRefuse>(serving->orders[0]).on);

    // Two logins arrive, the second half a second in: each wait takes one, and a third finds none.
    serving->received["auth.login"] = 1;
    root.after(0.5, [&] { serving->received["auth.login"] = 2; });
    // The first wait takes the request already there. The second is not content with the same
    // total of 1 and lasts until 0.5 s, the third gives up 0.25 s later: 30 + 15 = 45 frames.
    EXPECT_EQ(failure("server await auth.login 0\nserver await auth.login 1\nserver await auth.login 0.25"),
              "line 3: server await auth.login 0.25: the local server received no auth.login within 0.25 s");
    EXPECT_NEAR(frames, 45, 2);
}

TEST_F(Play, SeesTheDrawnPrizesInOrderByTheirTextsOrPictures) {
    auto session = std::make_unique<Session>();
    session->registerAllProtos("pb/", catalogue());
    app.setSession(std::move(session));
    auto drawing = std::make_shared<DrawingHost>();
    host = drawing;
    // An ordinary widget that carries the view's name is enough, since drawn looks for a node by
    // name.
    auto& popup = place<Widget>("AWARDS_VIEW", {0, 0, 400, 200}, root);
    place<Label>("txtName", {0, 0, 100, 40}, popup).setText("x20000");
    place<Label>("txtName", {100, 0, 100, 40}, popup).setText("30000");
    place<ImageView>("imgIcon", {200, 0, 100, 40}, popup).setImage("common/red_point.png");
    place<Label>("txtFeatured", {0, 100, 100, 40}, root).setText("50000");

    // "20000" is found in the label x20000, and a picture is matched by the path the image view
    // was given.
    drawing->drawn = {"20000", "30000", "common/red_point.png"};
    EXPECT_EQ(failure("drawn AWARDS_VIEW 0"), "passed");
    // Names parted by a bar are alternatives: nothing is called AWARD_VIEW here, and the second
    // name is found.
    EXPECT_EQ(failure("drawn AWARD_VIEW|AWARDS_VIEW 0"), "passed");
    // Out of order, or outside the node, is not shown.
    drawing->drawn = {"30000", "20000"};
    EXPECT_NE(failure("drawn AWARDS_VIEW 0"), "passed");
    drawing->drawn = {"50000"};
    EXPECT_NE(failure("drawn AWARDS_VIEW 0"), "passed");
    drawing->drawn = {"common/btn_1_normal.png"};
    EXPECT_NE(failure("drawn AWARDS_VIEW 0"), "passed");
}

TEST_F(Play, MeetsAtARoomTimeAndWritesTheBoardOnlyInAFishingRoom) {
    EXPECT_EQ(failure("room 5"), "line 1: room 5: no fishing room is shown");
    const std::string file = (test::scratchDir() / "sea.json").string();
    EXPECT_EQ(failure("board " + file), "line 1: board " + file + ": no fishing room is shown");
}

TEST_F(Play, DumpsTheVisibleTree) {
    place<Label>("txtGold", {10, 20, 100, 30}, root).setText("1,000");
    place<Node>("pnlSecret", {0, 0, 10, 10}, root).setVisible(false);
    const auto file = test::scratchDir() / "tree.json";
    EXPECT_EQ(failure("dump " + file.string()), "passed");
    std::stringstream json;
    json << std::ifstream(file).rdbuf();
    // The root and its layers surround this node in the dump, hence a search for a part. The box
    // is given as x, y, width and height.
    EXPECT_THAT(
        json.str(),
        HasSubstr(R"({"name":"txtGold","class":"Label","box":[10.0,20.0,100.0,30.0],"text":"1,000","children":[]})"));
    EXPECT_THAT(json.str(), Not(HasSubstr("pnlSecret")));
}

}  // namespace
}  // namespace ondavel
