/*
 * Builds HTMLLabel objects from markup and checks the layout they produce: rows of elements, each
 * with a node whose position, size and style can be read back. Pictures of known size are
 * registered first, so widths and heights can be worked out by hand; text sizes are compared with
 * measured text instead. Without a textWidth a label is a single line, and with one it lays out
 * rows. The later tests cover rebuilding, animated images, skipped markup with its log lines,
 * escaping and taps on event runs.
 */
#include "lib/rich_text/html_label.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "lib/rich_text/sprite_frame_animation.h"
#include "support/captured_log.h"
#include "support/touches.h"

namespace ondavel {
namespace {

// Registers a picture of that size under `name`; layout needs no pixels.
void addFrame(const std::string& name, float width, float height) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->rect = {0, 0, width, height};
    frame->originalSize = {width, height};
    engine().frames().add(name, std::move(frame));
}

// The engine member is constructed before the constructor body, so it exists when addFrame()
// registers pictures through engine(). Each name states the picture's width and height.
struct Fixture : ::testing::Test {
    Engine engine;
    Fixture() {
        addFrame("w40h24.png", 40, 24);
        addFrame("w20h30.png", 20, 30);
        addFrame("w10h24.png", 10, 24);
        addFrame("w10h30.png", 10, 30);
    }
};

using HTMLLabelTest = Fixture;

// Throws if the row or column does not exist or the node is not a Text, so a wrong layout fails
// the test instead of reading a bad node.
const Text& textAt(const HTMLLabel& label, size_t row, size_t column) {
    return dynamic_cast<const Text&>(*label.getElements().at(row).at(column).node);
}

// Gives the y of the first node in each row, with -1 standing for an empty row.
std::vector<float> rowBottoms(const HTMLLabel& label) {
    std::vector<float> bottoms;
    for (const auto& row : label.getElements()) bottoms.push_back(row.empty() ? -1 : row.front().node->y());
    return bottoms;
}

}  // namespace

TEST_F(HTMLLabelTest, OneLineModeIgnoresBreaksAndFitsItsContent) {
    HTMLLabel label({.text = "<img path=w40h24.png /><br /><img path=w20h30.png />"});
    ASSERT_EQ(label.getElements().size(), 1u);
    // The width is the sum 40 + 20 and the height that of the taller picture. The break adds
    // neither a row nor an element.
    EXPECT_EQ(label.size(), Size(60, 30));
    EXPECT_EQ(label.anchor(), Vec2(0.5F, 0.5F));
    EXPECT_FLOAT_EQ(label.getContentWidth(), 60);
    const auto& row = label.getElements()[0];
    EXPECT_EQ(row[0].node->position(), Vec2(0, 0));
    EXPECT_EQ(row[1].node->position(), Vec2(40, 0));
    EXPECT_EQ(row[1].node->anchor(), Vec2(0, 0));
}

TEST_F(HTMLLabelTest, ARunKeepsTheSpacesThatEndItBeforeTheNext) {
    HTMLLabel label({.text = "meriam <font color=#00ff00>gratis</font>"});
    ASSERT_EQ(label.getElements().size(), 1u);
    const auto& row = label.getElements()[0];
    ASSERT_EQ(row.size(), 2u);
    const Text& first = textAt(label, 0, 0);
    // Measures the word without its trailing blank at the same font size. The run must be wider by
    // more than 1 unit, which shows that the blank counts.
    const float word = Text("meriam", first.fontSize()).size().width;
    EXPECT_GT(first.size().width, word + 1);
    EXPECT_FLOAT_EQ(row[1].node->x(), first.size().width);
}

TEST_F(HTMLLabelTest, RowsStackFromTheTopWithTheirSpace) {
    struct Row {
        float space;
        float height;
        std::vector<float> bottoms;
    };
    // Each row carries its space above it, the first row too. With 4 the height is 24 + 30 + 2 * 4
    // = 62, and the first row's bottom lies at 30 + 4 = 34. The last row stands at 0, as y grows
    // upwards.
    for (const Row& c : {Row{0, 54, {30, 0}}, Row{4, 62, {34, 0}}}) {
        HTMLLabel label({.textWidth = 100, .space = c.space});
        label.setString("<img path=w10h24.png /><br/><img path=w10h30.png />");
        EXPECT_EQ(label.size(), Size(100, c.height)) << c.space;
        EXPECT_EQ(rowBottoms(label), c.bottoms) << c.space;
    }
    // Two breaks in a row leave an empty row of height 0 (plus the space).
    HTMLLabel label({.textWidth = 100, .space = 4, .text = "a<br/><br/>b"});
    ASSERT_EQ(label.getElements().size(), 3u);
    EXPECT_TRUE(label.getElements()[1].empty());
    const float line = textAt(label, 0, 0).size().height;
    // Two lines of text, and the space three times because the empty row has one as well.
    EXPECT_FLOAT_EQ(label.size().height, 2 * line + 3 * 4);
}

TEST_F(HTMLLabelTest, WideImagesStartARowButTextNeverDoes) {
    HTMLLabel label({.textWidth = 50, .text = "<img path=w40h24.png /><img path=w40h24.png />"});
    // 40 + 40 exceeds 50, so the second picture moves to a new row, and the content width is that
    // of the widest row, 40.
    EXPECT_EQ(label.getElements().size(), 2u);
    EXPECT_FLOAT_EQ(label.getContentWidth(), 40);

    label.setString("a text much wider than fifty units<img path=w40h24.png />");
    // Text wider than the label neither wraps nor pushes the picture after it to a new row. The
    // content width then exceeds 50 while the label keeps its width of 50.
    ASSERT_EQ(label.getElements().size(), 1u);
    EXPECT_EQ(label.getElements()[0].size(), 2u);
    EXPECT_GT(label.getContentWidth(), 50);
    EXPECT_FLOAT_EQ(label.size().width, 50);
}

TEST_F(HTMLLabelTest, RowModeCutsTextAtAThousandCharacters) {
    std::string long_text;
    for (int i = 0; i < 1500; ++i) long_text += "字";
    HTMLLabel rows({.textWidth = 100, .text = long_text});
    // The limit counts characters, not bytes: each of these takes 3 bytes in UTF-8, so 1000
    // characters are 3000 bytes. One-line mode keeps all 1500.
    EXPECT_EQ(textAt(rows, 0, 0).text().size(), 1000u * 3);
    HTMLLabel line({.text = long_text});
    EXPECT_EQ(textAt(line, 0, 0).text(), long_text);
}

TEST_F(HTMLLabelTest, ImagesScaleAndOffsetWithoutMovingWhatFollows) {
    HTMLLabel label({.text = "<img path=w40h24.png scale=0.5 /><img path=w20h30.png offset=60,-7 rotate=30 "
                             "opacity=128 /><img path=w10h24.png offset=3 />"});
    const auto& row = label.getElements()[0];
    ASSERT_EQ(row.size(), 3u);
    EXPECT_FLOAT_EQ(row[0].node->scale(), 0.5F);
    // The scaled picture takes 40 * 0.5 = 20, so the second starts at 20 and its offset is added
    // to that. The third starts at 20 + 20 = 40, unaffected by the second's offset.
    EXPECT_EQ(row[1].node->position(), Vec2(20 + 60, -7));
    EXPECT_FLOAT_EQ(row[1].node->rotation(), 30);
    EXPECT_EQ(row[1].node->opacity(), 128);
    EXPECT_EQ(row[2].node->position(), Vec2(40 + 3, 0));
    // 20 + 20 + 10 wide and 30 high: scale counts towards the size, offset and rotation do not.
    EXPECT_EQ(label.size(), Size(50, 30));
}

TEST_F(HTMLLabelTest, RunsTakeTheirSizeColourOpacityAndEffects) {
    HTMLLabel label({.fontSize = 22, .color = {10, 20, 30}, .opacity = 200});
    label.setString(
        "plain<font size=30 color=#ff0000 opacity=128 outline=#000000,1 glow=#00ff0080 "
        "shadow=#0000ff,2,-3,1>styled</font><font color=#zzzzzz outline=#000000 size=-4 opacity=x>bad</font>");
    const Text& plain = textAt(label, 0, 0);
    EXPECT_FLOAT_EQ(plain.fontSize(), 22);
    EXPECT_EQ(plain.textColor(), Color4(10, 20, 30));
    EXPECT_EQ(plain.opacity(), 200);

    const Text& styled = textAt(label, 0, 1);
    EXPECT_FLOAT_EQ(styled.fontSize(), 30);
    EXPECT_EQ(styled.textColor(), Color4(255, 0, 0));
    EXPECT_EQ(styled.opacity(), 128);
    ASSERT_TRUE(styled.label().outline());
    EXPECT_EQ(styled.label().outline()->color, Color4(0, 0, 0));
    EXPECT_FLOAT_EQ(styled.label().outline()->width, 1);
    ASSERT_TRUE(styled.label().glow());
    // The optional fourth pair of digits is the opacity: hex 80 is 128.
    EXPECT_EQ(styled.label().glow()->color, Color4(0, 255, 0, 128));
    ASSERT_TRUE(styled.label().shadow());
    EXPECT_EQ(styled.label().shadow()->offset, Vec2(2, -3));

    // A malformed value falls back to the label's default; an outline without a width is none.
    const Text& bad = textAt(label, 0, 2);
    EXPECT_EQ(bad.textColor(), Color4(10, 20, 30));
    EXPECT_FLOAT_EQ(bad.fontSize(), 22);
    EXPECT_EQ(bad.opacity(), 200);
    EXPECT_FALSE(bad.label().outline());
}

TEST(HTMLLabelColours, ToRGB) {
    struct Case {
        const char* text;
        std::optional<Color4> color;
    };
    // A colour is "#" or "x" followed by exactly 6 or 8 hex digits. The string with plus signs has
    // the right length, but signs a lenient number parser would take are refused, as is text after
    // the digits.
    const Case cases[] = {
        {"#00ff00", Color4(0, 255, 0)},
        {"x0A0B0C", Color4(10, 11, 12)},
        {"#01020304", Color4(1, 2, 3, 4)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#fff", std::nullopt},
        {"#00ff0", std::nullopt},
        {"#gg0000", std::nullopt},
        {"#00ff00f", std::nullopt},
        {"#+1+2+3", std::nullopt},
        {"#0000ff,1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(HTMLLabel::toRGB(c.text), c.color) << c.text;
}

TEST_F(HTMLLabelTest, TheTextIsKeptAsGivenAndEveryRebuildReplacesTheLayout) {
    HTMLLabel label;
    EXPECT_FLOAT_EQ(label.getContentWidth(), 0);
    label.setString("a rather long line of text");
    const float wide = label.getContentWidth();
    label.setString("short");
    EXPECT_LT(label.getContentWidth(), wide);
    // One child remains after two texts, so a rebuild removes the nodes of the layout before it.
    EXPECT_EQ(label.childCount(), 1u);

    // The second argument true stores the text without rebuilding, so "short" stays on show until
    // the next change that rebuilds, here the new width.
    label.setString("<font size=20>next</font>", true);
    EXPECT_EQ(textAt(label, 0, 0).text(), "short");
    // A negative width is stored as its absolute value.
    label.setTextWidth(-80);
    EXPECT_FLOAT_EQ(label.textWidth(), 80);
    EXPECT_EQ(textAt(label, 0, 0).text(), "next");
    label.setFontSize(40);
    EXPECT_EQ(label.getString(), "<font size=20>next</font>");
}

TEST_F(HTMLLabelTest, AnimatedImagesTakeUpToAHundredFramesAboveTheRest) {
    // The numbers are padded to three digits, coin_001.png onwards, which is how the animation
    // finds its frames from the path "coin".
    for (int i = 1; i <= 150; ++i) addFrame(fmt::format("coin_{:03d}.png", i), 16, 16);
    HTMLLabel label({.text = "<img path=w10h24.png /><dynimg path=coin delay=0.5 scale=2 />"});
    const auto& row = label.getElements()[0];
    ASSERT_EQ(row.size(), 2u);
    auto& coin = dynamic_cast<SpriteFrameAnimation&>(*row[1].node);
    EXPECT_EQ(coin.frameCount(), 100u);
    EXPECT_EQ(coin.zOrder(), 10);
    // 16 * 2 = 32 on each side, which with the 10 wide picture before it makes the label 42 x 32.
    EXPECT_EQ(row[1].size, Size(32, 32));
    EXPECT_EQ(label.size(), Size(42, 32));
}

TEST_F(HTMLLabelTest, WhatCannotBeShownIsSkippedWithOneLine) {
    test::CapturedLog log;
    addFrame("p%s%n_001.png", 16, 16);
    struct Case {
        const char* markup;
        const char* line;  // expected in the log; null for a silent skip
        size_t shown;
    };
    // With restype=0, a path that climbs out with ".." or starts at the root is refused with its
    // own message and shows nothing.
    const Case cases[] = {
        {"<img path=missing.png />", "[HTMLLabel] <img> - create sprite failed", 0},
        {"<img path=missing.png restype=0 />", "[HTMLLabel] <img> - create sprite failed", 0},
        {"<img path=../../etc/passwd restype=0 />", "must stay inside the search paths", 0},
        {"<img path=/etc/passwd restype=0 />", "must stay inside the search paths", 0},
        {"<dynimg path=nothing />", "[HTMLLabel] <dynimg> - create sprite frame animaton failed", 0},
        // A path is joined to the frame numbers, never read as a pattern.
        {"<dynimg path=p%s%n />", nullptr, 1},
        {"<b>bold</b>", "[HTMLLabel] <b> parse failed!", 0},
        {"<#>nameless</#>", "[HTMLLabel] <> parse failed!", 0},
    };
    for (const Case& c : cases) {
        // The log gathers lines over all cases, so each case is judged by the difference from this
        // count.
        const size_t before = log.warnings().size();
        HTMLLabel label({.text = c.markup});
        EXPECT_EQ(label.getElements()[0].size(), c.shown) << c.markup;
        if (c.line) {
            EXPECT_TRUE(log.contains(c.line)) << c.markup;
        }
        // The parser's own line for a nameless tag comes on top of the label's.
        const size_t lines = c.line == nullptr ? 0 : std::string_view(c.markup).starts_with("<#>") ? 3 : 1;
        EXPECT_EQ(log.warnings().size() - before, lines) << c.markup;
    }
}

TEST_F(HTMLLabelTest, EscapedTextShowsAsItStands) {
    // Holds a closing tag, an image, an entity and a break. Read as markup they would add elements
    // and rows; escaped, the whole string comes back unchanged as one run, "&lt;" included.
    const std::string name = "</font><img path=w40h24.png />&lt;<br/>";
    HTMLLabel label({.textWidth = 200, .text = "<font color=#ffcc00>" + HTMLLabel::escape(name) + "</font> joined"});
    ASSERT_EQ(label.getElements().size(), 1u);
    ASSERT_EQ(label.getElements()[0].size(), 2u);
    EXPECT_EQ(textAt(label, 0, 0).text(), name);
    EXPECT_EQ(textAt(label, 0, 0).textColor(), Color4(255, 204, 0));
}

TEST_F(HTMLLabelTest, ATappedEventRunPassesItsValueWhileTheOwnerLives) {
    engine.touches();
    auto& label = engine.stage().add<HTMLLabel>(HTMLLabelParams{.text = "<img path=w40h24.png event=open,3 />"});
    // The label's anchor is its centre, so the 40 x 24 picture covers x from 80 to 120 and y from
    // 88 to 112, and the tap at (90, 100) hits it.
    label.setPosition(100, 100);
    std::vector<std::string> events;
    {
        // The handler lasts as long as this owner. After the block the same tap reaches nobody,
        // and events stays at one entry.
        Lifetime owner;
        label.addInnerActionHandler(owner, [&](const MarkupValue& event) { events.push_back(markupText(event)); });
        test::tap({90, 100});
        // The comma does not split the attribute: the handler gets "open,3" as one value.
        EXPECT_EQ(events, std::vector<std::string>{"open,3"});
    }
    test::tap({90, 100});
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace ondavel
