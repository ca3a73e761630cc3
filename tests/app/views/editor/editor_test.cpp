// The path editor as its program runs it, played through SDL's mouse, key and text events on the manual clock.
#include "app/views/editor/editor.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/startup/client.h"
#include "app/utils/pkg_mgr.h"
#include "app/views/catch_fish/fish_object.h"
#include "app/views/component/alert_view.h"
#include "app/views/view_mgr.h"
#include "config/config_table.h"
#include "config/fish_path.h"
#include "engine/engine.h"
#include "engine/render/image_file.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "lib/rich_text/html_label.h"
#include "support/app/shots.h"
#include "support/gl_fixture.h"
#include "support/paths.h"
#include "support/sdl_input.h"

namespace ondavel {
namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

// Five points on the screen (design units, y up) and where they lie on the board.
constexpr Vec2 kP1{200, 300};  // 122, 273
constexpr Vec2 kP2{400, 460};  // 372, 73
constexpr Vec2 kP3{600, 300};  // 622, 273
constexpr Vec2 kP4{700, 140};  // 747, 473
constexpr Vec2 kP5{860, 300};  // 947, 273
constexpr const char* kOneSegment = "{{122,273,372,73,622,273,time=5.0}}";
constexpr const char* kTwoSegments = "{{122,273,372,73,622,273,time=5.0},{747,473,947,273,time=5.0}}";

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        client = std::make_unique<Client>(ClientOptions{
            .packageRoot = test::resDir().parent_path(),
            .dataDir = data,
            .clock = clock,
            .rootView = [] { return make<Editor>(); },
            .firstSearchFolder = "ravk/",
        });
        run(kFrame);
    }

    Editor& editor() { return dynamic_cast<Editor&>(client->root()); }
    std::string text() { return editor().dataBox().text(); }

    void run(double seconds) {
        for (double t = 0; t < seconds - kFrame / 2; t += kFrame) {
            clock->advance(kFrame);
            engine().step(kFrame);
        }
    }
    void click(Vec2 at) {
        input.mouseDown(at);
        input.mouseUp(at);
        run(kFrame);
    }
    void clickOn(const Node& node) { click(node.toWorld({node.size().width / 2, node.size().height / 2})); }
    void dragMouse(Vec2 from, Vec2 to, int moves = 4) {
        input.mouseDown(from);
        for (int i = 1; i <= moves; ++i) {
            run(kFrame);
            input.mouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
        input.mouseUp(to);
        run(kFrame);
    }
    void key(std::string_view name, bool down) { input.key(name, down); }
    void hold(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) key(name, true);
    }
    void letGo(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) key(name, false);
        run(kFrame);
    }
    // Clicks into the box, empties it by keys and types `typed`; a click on the workbench's margin ends the typing.
    void typeInto(EditBox& box, const std::string& typed) {
        clickOn(box);
        ASSERT_TRUE(box.editing());
        key("End", true);
        for (size_t i = box.length(); i > 0; --i) key("Backspace", true);
        input.text(typed);
        click({20, 200});
    }
    void typeText(const std::string& typed) { typeInto(editor().dataBox(), typed); }
    void addPoints(std::initializer_list<Vec2> at) {
        hold({"Left Shift"});
        for (Vec2 p : at) click(p);
        letGo({"Left Shift"});
    }
    AlertView* openAlert() {
        for (const auto& child : viewMgr().layer(ViewMgr::Layer::alert).children())
            if (auto* box = dynamic_cast<AlertView*>(child.get()); box && !box->closed()) return box;
        return nullptr;
    }
    static bool shows(Node& node, const std::string& wanted) {
        if (auto* label = dynamic_cast<const HTMLLabel*>(&node); label && label->getString() == wanted) return true;
        for (const auto& child : node.children())
            if (shows(*child, wanted)) return true;
        return false;
    }
    // Answers the open box with its button `name`.
    void answer(std::string_view name) {
        AlertView* box = openAlert();
        ASSERT_NE(box, nullptr);
        clickOn(ViewBase::needChild<Button>(*box, name));
        run(0.1);
        EXPECT_EQ(openAlert(), nullptr);
    }
    bool controlsEnabled() {
        Editor& e = editor();
        return e.dataBox().enabled() && e.drawButton().enabled() && e.timeBox().enabled() &&
               e.setTimeButton().enabled();
    }
    bool controlsDisabled() {
        Editor& e = editor();
        return !e.dataBox().enabled() && !e.drawButton().enabled() && !e.timeBox().enabled() &&
               !e.setTimeButton().enabled();
    }

    static constexpr Size kWindow{1024, 576};
    test::GlWindow window{1024, 576};
    test::Shots shots;
    const fs::path data = test::scratchDir();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Client> client;
    test::SdlInput input{kWindow};
};

TEST_F(EditorTest, DrawsEditsUndoesAndPreviewsAPathThatTheRoomSwims) {
    // Shift adds points where the mouse lets go; any key held disables the boxes and their buttons.
    hold({"Left Shift"});
    EXPECT_EQ(editor().mode(), Editor::Mode::add);
    EXPECT_TRUE(controlsDisabled());
    click(kP1);
    click(kP2);
    EXPECT_EQ(editor().curveCount(), 0U);
    EXPECT_EQ(text(), "");
    click(kP3);
    EXPECT_EQ(editor().curveCount(), 1U);
    EXPECT_EQ(text(), kOneSegment);
    // A control point without its end draws and writes nothing more.
    click(kP4);
    EXPECT_EQ(editor().curveCount(), 1U);
    EXPECT_EQ(text(), kOneSegment);
    click(kP5);
    EXPECT_EQ(editor().curveCount(), 2U);
    EXPECT_EQ(text(), kTwoSegments);
    letGo({"Left Shift"});
    EXPECT_TRUE(controlsEnabled());

    // Ctrl+Shift picks the first control point for the time box; Set-time gives its segment 3 seconds.
    hold({"Left Ctrl", "Left Shift"});
    EXPECT_EQ(editor().mode(), Editor::Mode::editTime);
    click(kP2);
    letGo({"Left Ctrl", "Left Shift"});
    EXPECT_EQ(editor().timeBox().text(), "5");
    typeInto(editor().timeBox(), "3");
    clickOn(editor().setTimeButton());
    const std::string timed = "{{122,273,372,73,622,273,time=3.0},{747,473,947,273,time=5.0}}";
    EXPECT_EQ(text(), timed);

    // Ctrl drags the first segment's end; Z let go while Ctrl is still held takes the drag back.
    hold({"Left Ctrl"});
    dragMouse(kP3, kP3 + Vec2{40, -20});
    EXPECT_EQ(text(), "{{122,273,372,73,672,298,time=3.0},{747,473,947,273,time=5.0}}");
    key("Z", true);
    key("Z", false);
    run(kFrame);
    EXPECT_EQ(text(), timed);
    letGo({"Left Ctrl"});

    // The preview swims the chain on the drawn curves, in 0.8 of its time, and then stops by itself.
    clickOn(editor().previewButton());
    FishObject* fish = editor().previewFish();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(editor().previewButton().titleText(), Editor::STOP_TITLE);
    EXPECT_NEAR(fish->x(), kP1.x, 6);
    EXPECT_NEAR(fish->y(), kP1.y, 6);
    EXPECT_FLOAT_EQ(fish->scaleX(), 0.8F);
    run(1.2);
    const Image picture = shots.shoot("editor");
    const fs::path gallery = test::sourceDir() / "build/gallery/components";
    fs::create_directories(gallery);
    EXPECT_TRUE(savePng(picture, (gallery / "editor.png").string()));
    run(2.4 - 1.2 - 2 * kFrame);
    ASSERT_EQ(editor().previewFish(), fish);
    EXPECT_NEAR(fish->x(), kP3.x, 6);
    EXPECT_NEAR(fish->y(), kP3.y, 6);
    run(4.1);
    EXPECT_EQ(editor().previewFish(), nullptr);
    EXPECT_EQ(editor().previewButton().titleText(), Editor::PREVIEW_TITLE);

    // Alt offers the point under the mouse for deletion; the second segment loses its control point's end.
    hold({"Left Alt"});
    click(kP4);
    letGo({"Left Alt"});
    ASSERT_NE(openAlert(), nullptr);
    EXPECT_TRUE(shows(*openAlert(), std::string(Editor::DELETE_QUESTION)));
    answer("btnOk");
    EXPECT_EQ(editor().points().size(), 4U);
    EXPECT_EQ(editor().curveCount(), 1U);
    const std::string path = text();
    EXPECT_EQ(path, "{{122,273,372,73,622,273,time=3.0}}");

    // The text is a row of the room's path table: the editor's folder comes first on the search paths, and a
    // fish of the room swims the path from its start to its end in the path's time.
    const fs::path tableFile = data / "fish/ravk/config/fish_path.json";
    fs::create_directories(tableFile.parent_path());
    std::ofstream(tableFile) << fmt::format(R"([{{"id": 1, "path": "{}"}}])", path);
    app().pkgMgr().reload();
    const FishPath* row = _C<FishPath>().find(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->path.text(), path);
    auto swimmer = FishObject::create({.type = 1, .pathId = 1});
    ASSERT_NE(swimmer, nullptr);
    swimmer->update(0.01);
    EXPECT_NEAR(swimmer->getX(), 122, 3);
    EXPECT_NEAR(swimmer->getY(), 273, 3);
    swimmer->update(2.98);
    EXPECT_FALSE(swimmer->isMovedOut());
    EXPECT_NEAR(swimmer->getX(), 622, 5);
    EXPECT_NEAR(swimmer->getY(), 273, 5);
    swimmer->update(0.02);
    EXPECT_TRUE(swimmer->isMovedOut());
}

TEST_F(EditorTest, ATableTextReadAndWrittenAgainKeepsItsWholeNumbers) {
    const auto rows =
        ConfigTable<FishPath>::parse("fish_path", readFile(test::sourceDir() / "assets/config/fish_path.json"));
    ASSERT_FALSE(rows.empty());
    for (const FishPath& row : rows) {
        const std::string original = row.path.text();
        typeText(original);
        clickOn(editor().drawButton());
        // Draw leaves the box as typed; the points write the same text again, negative and off-board ones too.
        EXPECT_EQ(text(), original);
        EXPECT_EQ(PathText::write(editor().points()), original) << row.id;
        EXPECT_EQ(editor().curveCount(), row.path.segments.size()) << row.id;
    }
    // Points put where the data maps land between pixels (1080 is 966.4 on the screen): an edit that rewrites the
    // text gives their numbers back as they were.
    const std::string offBoard = "{{1080,483,1003,116,734,34,time=3.0},{-97,482,-1,-3,time=4.0}}";
    typeText(offBoard);
    clickOn(editor().drawButton());
    hold({"Left Ctrl", "Left Shift"});
    click(editor().toView(1003, 116));
    letGo({"Left Ctrl", "Left Shift"});
    EXPECT_EQ(editor().timeBox().text(), "3");
    clickOn(editor().setTimeButton());
    EXPECT_EQ(text(), offBoard);
}

TEST_F(EditorTest, DeletingAPointShiftsTheRolesAfterIt) {
    addPoints({kP1, kP2, kP3});
    // Cancelling keeps the point.
    hold({"Left Alt"});
    click(kP2);
    letGo({"Left Alt"});
    answer("btnCancel");
    EXPECT_EQ(text(), kOneSegment);
    // Over empty space nothing is offered.
    hold({"Left Alt"});
    click({500, 200});
    letGo({"Left Alt"});
    EXPECT_EQ(openAlert(), nullptr);

    hold({"Left Alt"});
    click(kP2);
    letGo({"Left Alt"});
    answer("btnOk");
    EXPECT_EQ(text(), "");
    EXPECT_EQ(editor().curveCount(), 0U);
    // The third point is now the control point, with the time a point without one has.
    addPoints({kP4});
    EXPECT_EQ(text(), "{{122,273,622,273,747,473,time=5.0}}");
}

TEST_F(EditorTest, DragsMoveOnlyWhatTheModeAndTheTouchedPointSay) {
    addPoints({kP1, kP2, kP3});
    const size_t depth = editor().undoDepth();
    // Ctrl from a place without a point moves nothing and records nothing.
    hold({"Left Ctrl"});
    dragMouse({500, 200}, {540, 240});
    letGo({"Left Ctrl"});
    EXPECT_EQ(text(), kOneSegment);
    EXPECT_EQ(editor().undoDepth(), depth);
    // Without keys a drag over a point does nothing either.
    dragMouse(kP1, kP1 + Vec2{40, 0});
    EXPECT_EQ(text(), kOneSegment);

    // Ctrl+Alt moves every point by the drag, from anywhere; one undo takes the whole drag back.
    hold({"Left Ctrl", "Left Alt"});
    EXPECT_EQ(editor().mode(), Editor::Mode::moveAll);
    dragMouse({500, 200}, {540, 180}, 5);
    letGo({"Left Ctrl", "Left Alt"});
    EXPECT_EQ(text(), "{{172,298,422,98,672,298,time=5.0}}");
    EXPECT_EQ(editor().undoDepth(), depth + 1);
    hold({"Right Ctrl"});
    key("Z", true);
    letGo({"Z"});
    letGo({"Right Ctrl"});
    EXPECT_EQ(text(), kOneSegment);
    // A key set that names no mode does nothing.
    hold({"Left Shift", "Left Alt"});
    EXPECT_EQ(editor().mode(), Editor::Mode::none);
    click({500, 100});
    letGo({"Left Shift", "Left Alt"});
    EXPECT_EQ(editor().points().size(), 3U);
}

TEST_F(EditorTest, SetTimeAnswersABadNumberAndAMissingControlPoint) {
    addPoints({kP1, kP2, kP3});
    // Picking an end point empties the box and leaves no point to set.
    hold({"Left Ctrl", "Left Shift"});
    click(kP2);
    click(kP3);
    letGo({"Left Ctrl", "Left Shift"});
    EXPECT_EQ(editor().timeBox().text(), "");
    typeInto(editor().timeBox(), "2");
    clickOn(editor().setTimeButton());
    ASSERT_NE(openAlert(), nullptr);
    EXPECT_TRUE(shows(*openAlert(), std::string(Editor::NO_CONTROL_POINT)));
    answer("btnOk");

    hold({"Left Ctrl", "Left Shift"});
    click(kP2);
    letGo({"Left Ctrl", "Left Shift"});
    typeInto(editor().timeBox(), "2x");
    clickOn(editor().setTimeButton());
    ASSERT_NE(openAlert(), nullptr);
    EXPECT_TRUE(shows(*openAlert(), std::string(Editor::BAD_TIME) + "2x"));
    answer("btnOk");
    EXPECT_EQ(text(), kOneSegment);
    typeInto(editor().timeBox(), "2.5");
    clickOn(editor().setTimeButton());
    EXPECT_EQ(text(), "{{122,273,372,73,622,273,time=2.5}}");
}

TEST_F(EditorTest, DrawReadsTextsWithBlanksAndRefusesOthersAndUndoKeepsAHundred) {
    typeText(" { {0, 0 ,100,50, 200,0, time = 3.0} , {300,50,400,0,time=4.0} } ");
    clickOn(editor().drawButton());
    EXPECT_EQ(PathText::write(editor().points()), "{{0,0,100,50,200,0,time=3.0},{300,50,400,0,time=4.0}}");
    const auto drawn = editor().points();
    for (const char* refused : {"{{0,0,100,50,200}}", "{{0,0,time=1,time=2}}", "{0,0}", "{{0,0}} x", "{{1e3,0}}"}) {
        typeText(refused);
        clickOn(editor().drawButton());
        EXPECT_EQ(editor().points().size(), drawn.size()) << refused;
    }
    // A refused text starts no preview.
    clickOn(editor().previewButton());
    EXPECT_EQ(editor().previewFish(), nullptr);

    typeText("{}");
    clickOn(editor().drawButton());
    EXPECT_TRUE(editor().points().empty());
    hold({"Left Shift"});
    for (int i = 0; i < 105; ++i) click({static_cast<float>(120 + 7 * i), 100});
    letGo({"Left Shift"});
    EXPECT_EQ(editor().undoDepth(), Editor::UNDO_LIMIT);
    hold({"Left Ctrl"});
    key("Z", true);
    letGo({"Z"});
    letGo({"Left Ctrl"});
    EXPECT_EQ(editor().points().size(), 104U);
}

TEST(EditorPathText, ReadsGroupsOfPairsWithATimeAnywhere) {
    const auto groups = PathText::parse("{{1,-2,3.5,+4,time=2,5,6},{7,8}}");
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 2U);
    EXPECT_EQ((*groups)[0].numbers, (std::vector<double>{1, -2, 3.5, 4, 5, 6}));
    EXPECT_EQ((*groups)[0].time, 2);
    EXPECT_FALSE((*groups)[1].time);
    const auto points = PathText::points(*groups);
    ASSERT_EQ(points.size(), 4U);
    EXPECT_FALSE(points[0].time);
    EXPECT_EQ(points[1].time, 2);
    EXPECT_FALSE(points[2].time);
    // A control point in a group without a time takes the default.
    EXPECT_EQ(points[3].time, PathText::DEFAULT_TIME);
    EXPECT_TRUE(PathText::parse("{}")->empty());
    for (const char* refused : {"", "{", "{{1,2}", "{{1}}", "{{1,2},}", "{{1,,2}}", "{{1,2,time=}}",
                                "{{1,2,time=1,time=2}}", "{{1,2}}}", "{{a,2}}", "{{1.,2}}x", "{{1e2,2}}", "[[1,2]]"})
        EXPECT_FALSE(PathText::parse(refused)) << refused;
}

TEST(EditorPathText, WritesWholeNumbersSnappedBeforeTheFractionIsDropped) {
    EXPECT_EQ(PathText::wholeNumber(1079.9999999999998), 1080);
    EXPECT_EQ(PathText::wholeNumber(-96.99999999), -97);
    EXPECT_EQ(PathText::wholeNumber(12.7), 12);
    EXPECT_EQ(PathText::wholeNumber(-12.7), -12);
    const std::vector<PathTextPoint> chain{{0, 0, {}}, {100.5, 50, 3.24}, {200, 0, {}}, {300, 50, {}}};
    EXPECT_EQ(PathText::write(chain), "{{0,0,100,50,200,0,time=3.2}}");
    EXPECT_EQ(PathText::write({chain.begin(), chain.begin() + 2}), "");
    // What the undo keeps gives the same points back, the trailing control point included.
    const auto again = PathText::points(*PathText::parse(PathText::writeAll(chain)));
    ASSERT_EQ(again.size(), 4U);
    EXPECT_EQ(again[1].x, 100);
    EXPECT_EQ(again[3].x, 300);
    EXPECT_EQ(again[3].time, PathText::DEFAULT_TIME);
    EXPECT_EQ(PathText::writeAll({}), "{}");
}

}  // namespace
}  // namespace ondavel
