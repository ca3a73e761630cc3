#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace ondavel {
namespace {

constexpr float kSize = 20;

class TextLayoutTest : public ::testing::Test {
protected:
    Engine engine;
    const Font& font = *engine.fonts().font(Label::defaultFont());

    TextLayout layout(std::string_view text, TextFormat format = {}) const {
        format.fontSize = kSize;
        return TextLayout(font, text, format);
    }
    float width(std::string_view text) const { return layout(text).textSize().width; }
    // The text of each line, as laid out.
    std::vector<std::u32string> lines(const TextLayout& layout) const {
        std::vector<std::u32string> out;
        for (const auto& line : layout.lines()) {
            std::u32string text;
            for (size_t i = line.first; i < line.first + line.count; ++i) text += layout.glyphs()[i].code;
            out.push_back(text);
        }
        return out;
    }
    std::vector<std::u32string> wrapped(std::string_view text, float wrapWidth) const {
        return lines(layout(text, {.wrapWidth = wrapWidth}));
    }
};

std::vector<std::u32string> decoded(std::initializer_list<std::string_view> texts) {
    std::vector<std::u32string> out;
    for (auto text : texts) out.push_back(decodeUtf8(text));
    return out;
}

}  // namespace

TEST_F(TextLayoutTest, LineFeedsAndFaceMetrics) {
    struct Case {
        std::string_view text;
        int lines;
    };
    for (const Case& c : {Case{"", 0}, Case{"one", 1}, Case{"a\nbb", 2}, Case{"a\r\nb\n", 3}, Case{"\n\n", 3}}) {
        const TextLayout text = layout(c.text);
        EXPECT_EQ(text.lineCount(), c.lines) << c.text;
        EXPECT_FLOAT_EQ(text.textSize().height, c.lines * text.lineHeight()) << c.text;
    }
    // Noto Sans CJK: 1448 units from baseline to baseline, 1160 above it, 1000 to the em.
    const TextLayout two = layout("a\nbb");
    EXPECT_FLOAT_EQ(two.lineHeight(), kSize * 1.448F);
    EXPECT_FLOAT_EQ(two.textSize().width, width("bb"));
    EXPECT_FLOAT_EQ(two.lines()[0].baseline, two.textSize().height - kSize * 1.16F);
    EXPECT_FLOAT_EQ(width("你好"), 2 * kSize);
}

TEST_F(TextLayoutTest, WrapsLatinBetweenWords) {
    const float fit = width("the quick");
    ASSERT_GT(fit, width("brow fox"));
    EXPECT_EQ(wrapped("the quick brow fox", fit), decoded({"the quick", "brow fox"}));
    // Spaces at a break hang past the edge and count in neither line.
    EXPECT_EQ(wrapped("the quick      brown", fit), decoded({"the quick", "brown"}));
    EXPECT_FLOAT_EQ(layout("the quick      brown", {.wrapWidth = fit}).lines()[0].width, fit);
    EXPECT_EQ(wrapped("the quick brown", fit - 1), decoded({"the", "quick", "brown"}));
    EXPECT_EQ(wrapped("the quick brown", 0), decoded({"the quick brown"}));
}

TEST_F(TextLayoutTest, BreaksAWordOnlyWhenItAloneIsTooWide) {
    const float fit = width("extra");
    const auto result = wrapped("an extraordinary cat", fit);
    ASSERT_GE(result.size(), 4U);
    EXPECT_EQ(result.front(), U"an");  // not "an extr": the long word starts its own line
    EXPECT_EQ(result[1], U"extra");
    EXPECT_EQ(result.back(), U"cat");
    std::u32string rejoined;
    for (size_t i = 1; i + 1 < result.size(); ++i) rejoined += result[i];
    EXPECT_EQ(rejoined, U"extraordinary");
    // A line narrower than one character still takes one a line, and ends.
    EXPECT_EQ(wrapped("abc", 1), decoded({"a", "b", "c"}));
}

TEST_F(TextLayoutTest, WrapsChineseBetweenAnyTwoCharacters) {
    const float three = 3 * kSize;
    EXPECT_EQ(wrapped("你好世界你好世界", three), decoded({"你好世", "界你好", "世界"}));
    EXPECT_EQ(wrapped("金币：1000", three), decoded({"金币：", "1000"}));
    // Latin inside Chinese text keeps its words whole.
    EXPECT_EQ(wrapped("打开shop吧", width("打开sho")), decoded({"打开", "shop吧"}));
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const Size area{200, 100};
    const float wide = width("wide line");
    const float narrow = width("ab");
    struct Case {
        HAlign h;
        VAlign v;
        float firstX, secondX, top;  // top: where the first line's box starts
    };
    const float textHeight = 2 * kSize * 1.448F;
    for (const Case& c : {
             Case{HAlign::left, VAlign::top, 0, 0, 100},
             Case{HAlign::center, VAlign::center, (200 - wide) / 2, (200 - narrow) / 2, (100 + textHeight) / 2},
             Case{HAlign::right, VAlign::bottom, 200 - wide, 200 - narrow, textHeight},
         }) {
        const TextLayout text = layout("wide line\nab", {.area = area, .hAlign = c.h, .vAlign = c.v});
        EXPECT_EQ(text.boxSize(), area);
        EXPECT_FLOAT_EQ(text.lines()[0].x, c.firstX);
        EXPECT_FLOAT_EQ(text.lines()[1].x, c.secondX);
        EXPECT_FLOAT_EQ(text.lines()[0].baseline, c.top - kSize * 1.16F);
        EXPECT_FLOAT_EQ(text.glyphs()[text.lines()[1].first].origin.x, c.secondX);
    }
    // Without an area the box is the text, and centring lines up each line inside the widest.
    const TextLayout free = layout("wide line\nab", {.hAlign = HAlign::center});
    EXPECT_EQ(free.boxSize(), free.textSize());
    EXPECT_FLOAT_EQ(free.lines()[1].x, (wide - narrow) / 2);
}

TEST_F(TextLayoutTest, CaretsStandBeforeEachCodePoint) {
    // Mixed scripts: each caret is the width of what comes before it on its line.
    const TextLayout mixed = layout("a你b");
    ASSERT_EQ(mixed.carets().size(), 4U);
    EXPECT_FLOAT_EQ(mixed.carets()[1].x, width("a"));
    EXPECT_FLOAT_EQ(mixed.carets()[2].x, width("a你"));
    EXPECT_FLOAT_EQ(mixed.carets()[3].x, width("a你b"));

    // Trailing spaces count for the caret though not for the line's width.
    const TextLayout spaced = layout("ab  ");
    EXPECT_FLOAT_EQ(spaced.textSize().width, width("ab"));
    EXPECT_GT(spaced.carets()[4].x, spaced.carets()[3].x);
    EXPECT_GT(spaced.carets()[3].x, width("ab"));
    // Unless they are asked to count, as a run of rich text that another follows: then the paragraph's end keeps
    // them, and a wrap still lets them hang.
    EXPECT_GT(layout("ab  ", {.endSpacesCount = true}).textSize().width, width("ab ") + 1);
    const float fit = width("the quick");
    EXPECT_FLOAT_EQ(layout("the quick      brown", {.wrapWidth = fit, .endSpacesCount = true}).lines()[0].width, fit);

    // A line feed: the caret before it ends the first line, the next one starts the second; a control character
    // takes no room.
    const TextLayout lines = layout("ab\n\rc");
    ASSERT_EQ(lines.carets().size(), 6U);
    EXPECT_EQ(lines.carets()[2].line, 0U);
    EXPECT_FLOAT_EQ(lines.carets()[2].x, width("ab"));
    for (size_t i : {3, 4}) {
        EXPECT_EQ(lines.carets()[i].line, 1U);
        EXPECT_FLOAT_EQ(lines.carets()[i].x, 0);
    }
    EXPECT_FLOAT_EQ(lines.carets()[5].x, width("c"));
    EXPECT_FLOAT_EQ(lines.lines()[1].top, lines.lines()[0].top - lines.lineHeight());

    // At a wrapped break the caret starts the next line; alignment moves the carets with their line.
    const TextLayout wrapped = layout("你好世界", {.wrapWidth = 3 * kSize, .area = {100, 0}, .hAlign = HAlign::right});
    EXPECT_EQ(wrapped.carets()[3].line, 1U);
    EXPECT_FLOAT_EQ(wrapped.carets()[3].x, 100 - kSize);
    EXPECT_FLOAT_EQ(wrapped.carets()[4].x, 100);
    EXPECT_FLOAT_EQ(wrapped.carets()[0].x, 100 - 3 * kSize);

    EXPECT_TRUE(layout("").carets().empty());
}

TEST_F(TextLayoutTest, InvalidUtf8ShowsReplacementCharacters) {
    // A stray byte, an overlong slash, a lone surrogate, and a sequence cut short at the end.
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b\xC0\xAF"
                         "c\xED\xA0\x80"
                         "d\xE4\xBD"),
              U"a\uFFFDb\uFFFDc\uFFFDd\uFFFD");
    EXPECT_EQ(encodeUtf8(U"a你\U0001F600"), "a你\xF0\x9F\x98\x80");
    EXPECT_EQ(encodeUtf8(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}}), "a\uFFFD\uFFFD");
    const TextLayout text = layout("\xE4\xBD\xA0\xE4\xBD");
    ASSERT_EQ(text.glyphs().size(), 2U);
    EXPECT_EQ(text.glyphs()[0].code, U'你');
    EXPECT_EQ(text.glyphs()[1].code, U'\uFFFD');
}

TEST_F(TextLayoutTest, UnusableSizesLayOutNothing) {
    for (float size : {0.0F, -5.0F, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const TextLayout text(font, "text", {.fontSize = size, .wrapWidth = std::numeric_limits<float>::quiet_NaN()});
        EXPECT_EQ(text.lineCount(), 0);
        EXPECT_EQ(text.textSize(), Size{});
    }
}

}  // namespace ondavel
