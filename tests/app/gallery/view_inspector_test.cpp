/*
 * Builds small windows on a real engine stage and checks the list of faults that ViewInspector
 * reports for them. Each test puts texts, buttons or sprites into a shared window, calls faults()
 * and compares the complete list, so an extra report fails as much as a lacking one. Between cases
 * the frame is emptied, which keeps earlier faults out of later lists.
 */
#include "app/gallery/view_inspector.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/utils/text_table.h"
#include "app/views/view_base.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/scene/clipping_rect.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/logged_errors.h"
#include "support/paths.h"

namespace ondavel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A window whose frame is a 400 x 300 box from (100, 100), at the screen's origin.
class Window : public ViewBase {
public:
    Window() {
        frame = &add<Node>();
        frame->setName("pnlFrame");
        frame->setPosition(100, 100);
        frame->setSize(400, 300);
    }
    // Gives the inspector the box that texts must stay inside; without it the window's own bounds
    // would not be known from the frame node.
    Node* windowFrame() const override { return frame; }
    Node* frame;
};

class Inspector : public ::testing::Test {
protected:
    // Adds the search path before reading, since the text table is found through it. The sprites
    // and fonts of the tests use the same engine afterwards.
    static TextTable packagedTexts(Engine& engine) {
        engine.files().addSearchPath(test::resDir());
        return TextTable::read(engine.files(), "cn");
    }

    Label& label(std::string text, Vec2 at, Node* parent = nullptr) {
        auto& node = (parent ? *parent : *window.frame).add<Label>(std::move(text), 20);
        node.setName("txt");
        node.setPosition(at);
        return node;
    }
    std::vector<std::string> faults() { return ViewInspector(texts, {0, 0, 1024, 576}).inspect(window); }

    // The order of these members matters: the text table is read through the engine, and the
    // window is a node on the engine's stage.
    Engine engine;
    TextTable texts = packagedTexts(engine);
    Window& window = engine.stage().add<Window>();
};

TEST_F(Inspector, PassesAWindowShownAsMeant) {
    window.setName("SHOP_VIEW");
    label("商城", {10, 250});
    // A per cent sign that ends the text is no placeholder, unlike the %s and %d forms tested
    // below.
    label("加送 5000 金币 100%", {10, 200});
    auto& buy = window.frame->add<Button>();
    buy.setSize(120, 50);
    buy.setPosition(140, 20);
    buy.setTitleText("购买");
    // A hidden text is not seen, and what a clip holds shows only inside it.
    label("shop.title", {10, 150}).setVisible(false);
    // The text is far wider than the 200 x 60 clip, yet it is no fault because the overflow is
    // never drawn.
    auto& clip = window.frame->add<ClippingRect>(Size{200, 60});
    label("一行很长很长很长很长很长很长很长很长很长很长很长的字", {0, 0}, &clip);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Inspector, FindsTextKeysAndPlaceholdersShown) {
    struct Case {
        std::string text;
        std::string fault;
    };
    for (const Case& c : {Case{"shop.title", "shows the text key \"shop.title\""},
                          Case{"LOGIN_TITLE", "shows the text key \"LOGIN_TITLE\""},
                          Case{"加送%s", "shows a placeholder in \"加送%s\""}, Case{"%d元", "shows a placeholder"},
                          Case{"第{}名", "shows a placeholder"}}) {
        SCOPED_TRACE(c.text);
        window.frame->removeAllChildren();
        label(c.text, {10, 10});
        EXPECT_THAT(faults(), ElementsAre(HasSubstr(c.fault)));
    }
}

TEST_F(Inspector, FindsTextsThatOverflow) {
    // Starting at 350 in a frame 400 wide leaves 50 units, too few for eight characters at size
    // 20.
    label("跑出窗口的一行字", {350, 10}).setName("txtOut");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("/pnlFrame/txtOut: \"跑出窗口的一行字\" runs out of its window")));

    window.frame->removeAllChildren();
    // The frame stands at 100, so -150 inside it is -50 on the screen, left of its edge at 0. Only
    // the screen fault is reported, not a window fault as well.
    label("跑出屏幕", {-150, 10});
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("runs off the screen")));

    window.frame->removeAllChildren();
    auto& text = window.frame->add<Text>("一行放不下的字一行放不下的字一行放不下的字", 20);
    text.setTextAreaSize({120, 30});
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("more than its 120 x 30")));

    window.frame->removeAllChildren();
    auto& button = window.frame->add<Button>();
    button.setSize(60, 40);
    button.setTitleText("一个太长的标题");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("more than its 60 x 40")));
}

TEST_F(Inspector, FindsControlsOffTheScreen) {
    auto& button = window.add<Button>();
    button.setName("btnClose");
    button.setSize(60, 60);
    // The right edge lies at 990 + 60 = 1050, past the screen's 1024; the top at 560 still fits
    // into 576.
    button.setPosition(990, 500);
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("/btnClose: a control off the screen")));
    // One that is disabled takes no touches.
    button.setEnabled(false);
    EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(Inspector, FindsAPictureWithoutItsFrame) {
    // Must exist before the sprite is added, because the failed frame lookup logs an error that is
    // collected here and checked at the end.
    test::ExpectLoggedErrors expected;
    window.frame->add<Sprite>("common/no_such_frame.png").setName("imgIcon");
    EXPECT_THAT(faults(), ElementsAre(HasSubstr("/imgIcon: shows no picture")));
    EXPECT_FALSE(expected.lines().empty());
}

}  // namespace
}  // namespace ondavel
