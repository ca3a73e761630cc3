/*
 * Checks a label's measurements and its choice of font without drawing a frame. The labels are not
 * put on a stage: the constructor and the setters lay the text out, so sizes and line counts can
 * be read straight after each call. Each test has an engine of its own, which holds the font
 * library, while the default font is static and outlives the test.
 */
#include "engine/text/label.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/text/font_library.h"
#include "support/logged_errors.h"

namespace ondavel {
namespace {

const std::string kCollection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

}  // namespace

TEST(Label, SizeIsTheTextOrTheFixedArea) {
    Engine engine;
    Label label("hello world", 20);
    const Size text = label.textSize();
    EXPECT_GT(text.width, 0);
    EXPECT_EQ(label.size(), text);
    EXPECT_EQ(label.lineCount(), 1);

    // One unit too narrow for the whole text, so it breaks at its single space.
    label.setMaxLineWidth(text.width - 1);  // wraps, but the node still fits its text
    EXPECT_EQ(label.lineCount(), 2);
    EXPECT_EQ(label.size(), label.textSize());
    EXPECT_FLOAT_EQ(label.size().height, 2 * label.lineHeight());

    label.setMaxLineWidth(0);
    label.setDimensions({300, 0});  // a free height follows the text
    // The fixed width is reported although the text is narrower, and the height of 0 is replaced
    // by that of one line.
    EXPECT_EQ(label.size(), (Size{300, label.lineHeight()}));
    label.setSize({text.width - 1, 80});  // the same as a fixed area
    EXPECT_EQ(label.dimensions(), (Size{text.width - 1, 80}));
    EXPECT_EQ(label.size(), (Size{text.width - 1, 80}));
    EXPECT_EQ(label.lineCount(), 2);

    auto copy = label.cloneAs<Label>();
    EXPECT_EQ(copy->text(), "hello world");
    // The copy must keep the fixed area and wrap to two lines by itself, not just carry the text
    // over.
    EXPECT_EQ(copy->size(), label.size());
    EXPECT_EQ(copy->lineCount(), 2);
}

TEST(Label, MissingFontIsLoggedOnceAndShowsNothing) {
    Engine engine;
    test::ExpectLoggedErrors errors;
    Label label("gold", 20, "/no/such/font.ttf");
    label.setText("more gold");
    Label other("x", 30, "/no/such/font.ttf");
    // Three layouts over two labels and two sizes ask for the same missing font, so the failure is
    // remembered by name and not by label or size.
    EXPECT_EQ(errors.lines().size(), 1U);
    EXPECT_TRUE(errors.contains("/no/such/font.ttf"));
    EXPECT_EQ(label.lineCount(), 0);
    EXPECT_EQ(label.textSize(), Size{});
    EXPECT_EQ(label.lineHeight(), 0);
}

TEST(Label, FontsAreFoundThroughTheResolverWithAFaceIndex) {
    Engine engine;
    std::vector<std::string> asked;
    engine.fonts().setResolver([&](std::string_view name) -> std::optional<std::string> {
        asked.emplace_back(name);
        if (name == "ui/cjk.ttc") return kCollection;
        return std::nullopt;
    });
    Label label("你好", 20, "ui/cjk.ttc#2");
    EXPECT_EQ(label.lineCount(), 1);
    // The resolver sees the name without its "#2", and is asked once for this label.
    EXPECT_EQ(asked, std::vector<std::string>{"ui/cjk.ttc"});

    test::ExpectLoggedErrors errors;
    Label unknown("x", 20, "ui/none.ttf");
    Label noFace("x", 20, "ui/cjk.ttc#99");
    EXPECT_EQ(unknown.lineCount(), 0);
    EXPECT_EQ(noFace.lineCount(), 0);
    // One error for each way to fail: a name the resolver doesn't know, and a face number the
    // collection doesn't have.
    EXPECT_EQ(errors.lines().size(), 2U);
    EXPECT_TRUE(errors.contains("ui/none.ttf"));
}

TEST(Label, DefaultFontServesLabelsThatNameNone) {
    Engine engine;
    // Kept so that the last line can restore it for the tests that follow.
    const std::string previous = Label::defaultFont();
    Label::setDefaultFont(kCollection + "#2");
    Label label("字", 20);
    EXPECT_EQ(label.lineCount(), 1);
    {
        test::ExpectLoggedErrors errors;
        Label::setDefaultFont("/no/default.ttf");
        // The label names no font, so a new layout picks up the changed default and finds nothing
        // to show.
        label.setText("另");
        EXPECT_EQ(label.lineCount(), 0);
        EXPECT_EQ(errors.lines().size(), 1U);
    }
    Label::setDefaultFont(previous);
}

}  // namespace ondavel
