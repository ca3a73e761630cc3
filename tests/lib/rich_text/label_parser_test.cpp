#include "lib/rich_text/label_parser.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/captured_log.h"

namespace ondavel {
namespace {

// A run as one line: its name ("-" when it has none), its attributes (texts quoted), and its content between bars.
std::string describe(const LabelRun& run) {
    std::string line = run.labelname.value_or("-");
    for (const auto& [name, value] : *run.attributes) {
        line += " " + name + "=";
        line += std::holds_alternative<std::string>(value) ? "\"" + markupText(value) + "\"" : markupText(value);
    }
    if (run.content) line += " |" + *run.content + "|";
    return line;
}

std::vector<std::string> describe(std::string_view markup) {
    std::vector<std::string> lines;
    for (const LabelRun& run : LabelParser::parse(markup)) lines.push_back(describe(run));
    return lines;
}

struct Case {
    const char* markup;
    std::vector<std::string> runs;
};

}  // namespace

TEST(LabelParser, TagsAttributesAndNesting) {
    const Case cases[] = {
        {"plain text", {"font |plain text|"}},
        {"", {}},
        {"a<br />b", {"font |a|", "br", "font |b|"}},
        {"<BR/>", {"br"}},
        {"<font color=#00ff00 >5000金币</font>", {"font color=\"#00ff00\" |5000金币|"}},
        // Begins and ends with a tag, text between: read as it stands, the trailing blank kept.
        {"<font size=20>Max Free </font><font size=22 color=#fffc00>5000</font><font size=20>Coin</font>",
         {"font size=20 |Max Free |", "font size=22 color=\"#fffc00\" |5000|", "font size=20 |Coin|"}},
        {"捕获<img path='res/icon/fish_18.png' restype=0 scale=1.2 rotate=-90 offset=60,-7 opacity=255 />",
         {"font |捕获|",
          "img path=\"res/icon/fish_18.png\" restype=0 scale=1.2 rotate=-90 offset=\"60,-7\" opacity=255"}},
        {"<FONT SIZE=20>x</font>", {"font size=20 |x|"}},
        // Attributes of an enclosing tag are not inherited; the outer text comes in pieces around the child.
        {"plain <font color='#ff0000'>red <font color='#00ff00'>Shift</font> red again</font>",
         {"font |plain |", "font color=\"#ff0000\" |red |", "font color=\"#00ff00\" |Shift|",
          "font color=\"#ff0000\" | red again|"}},
        {"<a><b><c>deep</c></b></a>", {"c |deep|"}},
        // Text between two top-level elements stands outside every tag.
        {"<font>a</font>mid<font>b</font>", {"font |a|", "font |b|"}},
        {"<font></font>", {}},
        {"<font size=20>never closed", {"font size=20 |never closed|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(c.markup), c.runs) << c.markup;
}

TEST(LabelParser, ValuesAreTypedAndEndAtBlanks) {
    const Case cases[] = {
        {"<font event=TRUE b=false>x</font>", {"font event=true b=false |x|"}},
        {"<font event='true' size='20'>x</font>", {"font event=\"true\" size=\"20\" |x|"}},
        {"<font a=0x10 b=1e2 c=.5 d=-3 e=5. f=1e g=0x>x</font>",
         {"font a=16 b=100 c=0.5 d=-3 e=5 f=\"1e\" g=\"0x\" |x|"}},
        // Quotes need not match, the outermost pair counts, and an empty pair is no quoted value.
        {"<font a='x\" b='' c=p'q'r's>x</font>", {"font a=\"x\" b=\"''\" c=\"q'r\" |x|"}},
        {"<font event=go,1,2=3 size=1 size=2>x</font>", {"font event=\"go,1,2=3\" size=2 |x|"}},
        // A self-closing tag's last unquoted value takes the slash unless a blank stands before it.
        {"<img path=a.png/>", {"img path=\"a.png/\""}},
        {"<img path=a.png />", {"img path=\"a.png\""}},
        {"<my_tag under_score=1>x</my>", {"my under_score=1 |x|"}},
        // "<" and ">" nest inside a tag.
        {"<font x=<y>>t</font>", {"font x=\"<y\" |t|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(c.markup), c.runs) << c.markup;
}

TEST(LabelParser, MalformedMarkupNeverStopsIt) {
    const Case cases[] = {
        {"1 < 2", {"font |1 < 2|"}},
        {"2 > 1", {"font |2 > 1|"}},
        // "<b>" is a tag, left open when the wrapper closes: it is dropped with its text.
        {"a <<b> c", {"font |a <|"}},
        {"<<<<", {"font |<<<<|"}},
        {">>>", {"font |>>>|"}},
        // A stray closing tag closes the wrapper early: what follows is lost.
        {"</font>abc", {}},
        {"a\xff\xfe<font>\xc3</font>", {"font |a\xff\xfe|", "font |\xc3|"}},
        {"<font size=1 =2 3= ==>x</font>", {"font size=1 |x|"}},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(c.markup), c.runs) << c.markup;
}

TEST(LabelParser, MismatchedAndNamelessTagsAreLoggedAndSkipped) {
    test::CapturedLog log;
    // The dropped tag's text is lost; the enclosing tag goes on after the mismatched closing tag.
    EXPECT_EQ(describe("<font><b>lost</i>kept</font>"), std::vector<std::string>{"font |kept|"});
    EXPECT_TRUE(log.contains("labelparser # error: label can not match(<b>, </i>)"));

    EXPECT_EQ(describe("<#>x</ #>"), std::vector<std::string>{"- |x|"});
    EXPECT_TRUE(log.contains("labelparser # error: label name not found"));
}

TEST(LabelParser, LongHostileTextsTakeLinearTime) {
    // Each of these would take hours if every "<" were matched by a fresh scan to the end.
    EXPECT_EQ(LabelParser::parse(std::string(200000, '<')).size(), 1u);
    std::string tags;
    for (int i = 0; i < 50000; ++i) tags += "<a>";
    EXPECT_TRUE(LabelParser::parse(tags + "x").size() <= 1);
    // A tag of many attributes cut into many pieces.
    std::string wide = "<font";
    for (int i = 0; i < 20000; ++i) wide += fmt::format(" a{}=1", i);
    wide += ">";
    for (int i = 0; i < 20000; ++i) wide += "x<br/>";
    const auto runs = LabelParser::parse(wide + "</font>");
    ASSERT_EQ(runs.size(), 40000u);
    EXPECT_EQ(runs.front().attributes->size(), 20000u);
}

}  // namespace ondavel
