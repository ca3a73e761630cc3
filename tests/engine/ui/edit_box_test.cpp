// The edit box: limits in characters, modes, masks, the placeholder, compositions, the caret, focus and events.
#include "engine/ui/edit_box.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/platform/stand_in_text_input.h"
#include "engine/scene/color_layer.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/key_dispatcher.h"
#include "engine/ui/touch_dispatcher.h"
#include "support/gl_fixture.h"

namespace ondavel {
namespace {

using Events = std::vector<EditBoxEvent>;

constexpr double kFrame = 1.0 / 60;
// The box covers x from 100 to 400 and y from 100 to 140. kInside lies in it and kOutside clears
// it on both axes, also when a test adds a second box higher up.
constexpr Rect kBox{100, 100, 300, 40};
constexpr Vec2 kInside{150, 120};
constexpr Vec2 kOutside{700, 400};

class EditBoxTest : public ::testing::Test {
protected:
    // The engine shares this clock with the fixture, so time passes for the engine's clock when
    // run() advances it and not while a test merely takes long.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Engine engine{EngineOptions{.clock = clock}};
    // The cast is to a reference, so an engine with another kind of text input throws
    // std::bad_cast here instead of failing later in some unrelated check.
    StandInTextInput& host = dynamic_cast<StandInTextInput&>(engine.textInput());
    Lifetime owner;
    Events events;
    // Members are initialised in the order they are declared, and makeBox uses the engine, the
    // owner and the event list. This member has to stay below all three.
    EditBox& box = makeBox(kBox);

    EditBox& makeBox(Rect r) {
        auto& b = engine.stage().add<EditBox>(Size{r.width, r.height});
        b.setPosition(r.x, r.y);
        // Boxes made here write to one shared list. That lets a test check the order of events
        // across two boxes, though the list does not tell which box an event came from.
        b.onEvent(owner, [this](EditBoxEvent e) { events.push_back(e); });
        return b;
    }

    void tap(Vec2 at) {
        // Both halves of the tap use touch id 0 and the same place, so the box sees one finger
        // going down and up without moving.
        engine.touches().dispatch(TouchEvent{0, TouchPhase::began, at});
        engine.touches().dispatch(TouchEvent{0, TouchPhase::ended, at});
    }
    void type(std::string text) { engine.keys().dispatch(TextInputEvent{std::move(text)}); }
    void compose(std::string text, int cursor) { engine.keys().dispatch(TextEditingEvent{std::move(text), cursor}); }
    void press(Key key, bool ctrl = false) { engine.keys().dispatch(KeyEvent{.key = key, .ctrl = ctrl}); }
    void paste(std::string text) {
        // The text goes to the host's clipboard first and then Ctrl+V is pressed, so a paste takes
        // the way of a real key press and meets the box's limits and filters.
        host.setClipboardText(text);
        press(Key::v, true);
    }
    void run(double seconds) {
        // Rounding to a whole number of frames keeps the sum of many small steps from deciding how
        // many run: 0.5 s is 30 frames. The clock moves before the step, so the engine sees the
        // new time within that frame.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            clock->advance(kFrame);
            engine.step(kFrame);
        }
    }

    // The inner nodes are reached by name under "content" and dereferenced without a check, so
    // renaming one in the edit box breaks these helpers. The label casts throw if the node is of
    // another class.
    static Node& part(EditBox& b, std::string_view name) { return *b.child("content")->child(name); }
    static Label& shown(EditBox& b) { return dynamic_cast<Label&>(part(b, "text")); }
    static Label& placeholder(EditBox& b) { return dynamic_cast<Label&>(part(b, "placeholder")); }
    static Node& caret(EditBox& b) { return part(b, "caret"); }
    // Where the caret stands from the start of the text.
    static float caretX(EditBox& b) { return caret(b).x() - shown(b).x(); }
    // The expected width comes from a separate label in the box's font size, not from the box, so
    // the caret is compared with an independent measure.
    float width(std::string_view text) const { return Label(std::string(text), box.fontSize()).textSize().width; }
};

}  // namespace

TEST_F(EditBoxTest, LimitCountsCharactersAndNeverSplitsOne) {
    box.setMaxLength(5);
    tap(kInside);
    // Six characters in 14 bytes: two of one byte and four of three. The limit of 5 keeps 11
    // bytes, which a limit counted in bytes would not.
    type("ab中文字符");
    EXPECT_EQ(box.text(), "ab中文字");
    EXPECT_EQ(box.length(), 5U);
    type("x");  // full: refused, and nothing changed
    EXPECT_EQ(events, (Events{EditBoxEvent::began, EditBoxEvent::changed}));

    // A paste is cut at the limit too, between four-byte characters.
    box.setText("");
    box.setMaxLength(3);
    type("a");
    // With "a" in place there is room for two more characters, so the emoji and the "b" go in and
    // the rest of the paste is dropped. The caret ends after the last character that fitted and
    // counts characters, not bytes.
    paste("😀b😀c");
    EXPECT_EQ(box.text(), "a😀b");
    EXPECT_EQ(box.caret(), 3U);

    box.setMaxLength(2);  // a lower limit cuts what is there
    EXPECT_EQ(box.text(), "a😀");
    // A limit of zero means no limit: the two characters left and the ten pasted make 12.
    box.setMaxLength(0);
    paste("0123456789");
    EXPECT_EQ(box.length(), 12U);
}

TEST_F(EditBoxTest, ModesKeepToTheirCharacters) {
    struct Case {
        InputMode mode;
        std::string typed;
        std::string kept;
    };
    for (const Case& c : {
             // In decimal mode the minus and the second point go and the first point stays. The
             // filter also looks at what the box holds: when "-1.5.2x" is pasted after "1.52",
             // both of its points are dropped, "152" is added, and the result is "1.52152". The
             // other modes judge by the character, so pasting doubles what was kept.
             Case{InputMode::numeric, "a1b2 3.", "123"},
             Case{InputMode::decimal, "-1.5.2x", "1.52"},
             Case{InputMode::phone, "+86 (10) 5#x", "+86 (10) 5#"},
             Case{InputMode::email, "a b@c.cn\n", "ab@c.cn"},
             Case{InputMode::url, "http://x y", "http://xy"},
             Case{InputMode::singleLine, "a\nb\tc", "abc"},
             Case{InputMode::any, "a\r\nb\tc", "a\nbc"},
         }) {
        box.setInputMode(c.mode);
        box.setText("");
        tap(kInside);
        type(c.typed);
        EXPECT_EQ(box.text(), c.kept) << c.typed;
        // The paste is expected behind the typed text, so the caret is put at the end first.
        press(Key::end);
        paste(c.typed);  // a paste goes through the same filter
        EXPECT_EQ(box.text(), c.mode == InputMode::decimal ? "1.52152" : c.kept + c.kept) << c.typed;
        // Ending the edit here lets the next case change the mode and the text of a box that is
        // not being edited, and its tap then starts a new edit.
        tap(kOutside);
    }

    // A refused letter changes nothing and says nothing.
    box.setInputMode(InputMode::numeric);
    box.setText("7");
    tap(kInside);
    // The tap has just reported that the edit began. Clearing the list leaves room for nothing but
    // what the refused letter might cause.
    events.clear();
    type("x");
    EXPECT_EQ(box.text(), "7");
    EXPECT_TRUE(events.empty());

    box.setText("12ab");
    EXPECT_EQ(box.text(), "12");  // set text is filtered like typed text
    box.setInputMode(InputMode::any);
    box.setText("ab");
    box.setInputMode(InputMode::numeric);  // and so is the content when the mode changes
    EXPECT_EQ(box.text(), "");
}

TEST_F(EditBoxTest, PasswordShowsOneMaskPerCharacter) {
    box.setPassword(true);
    tap(kInside);
    // Characters of three, one and four bytes: three masks show that bytes are not what is
    // counted.
    type("中a😀");
    EXPECT_EQ(box.text(), "中a😀");
    EXPECT_EQ(shown(box).text(), "●●●");
    compose("ni", 2);  // the composition is masked too
    EXPECT_EQ(shown(box).text(), "●●●●●");
    // The committed text takes the place of the composition: three characters plus one make four,
    // not six. The new mask character then applies to what is already shown.
    type("你");
    box.setMaskCharacter(U'*');
    EXPECT_EQ(shown(box).text(), "****");
    box.setPassword(false);
    EXPECT_EQ(shown(box).text(), "中a😀你");
}

TEST_F(EditBoxTest, PlaceholderShowsInItsColourWhileEmpty) {
    box.setPlaceholder("Account");
    box.setPlaceholderColor({90, 90, 90, 255});
    EXPECT_TRUE(placeholder(box).visible());
    EXPECT_EQ(placeholder(box).text(), "Account");
    EXPECT_EQ(placeholder(box).textColor(), (Color4{90, 90, 90, 255}));
    EXPECT_EQ(shown(box).text(), "");

    tap(kInside);
    EXPECT_TRUE(placeholder(box).visible());  // focus alone does not hide it
    // The content is still empty here, but the composition takes up the line, so it hides the
    // placeholder by itself.
    compose("a", 1);
    EXPECT_FALSE(placeholder(box).visible());
    type("a");
    EXPECT_FALSE(placeholder(box).visible());
    press(Key::backspace);
    EXPECT_TRUE(placeholder(box).visible());
}

TEST_F(EditBoxTest, CompositionShowsAtTheCaretUntilCommitted) {
    tap(kInside);
    type("ab");
    // The caret now stands between "a" and "b", so the checks below can tell an insertion at the
    // caret from one at the end.
    press(Key::left);
    events.clear();

    // The composition is drawn inside the shown text while the content stays "ab". Its cursor
    // counts from the start of the composition, so 5 puts the caret behind "azhong", and the 0
    // further down puts it right behind "a".
    compose("zhong", 5);
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(box.composition(), "zhong");
    EXPECT_EQ(shown(box).text(), "azhongb");
    EXPECT_NEAR(caretX(box), width("azhong"), 0.01);
    Node& strokes = part(box, "composition");
    ASSERT_EQ(strokes.childCount(), 1U);
    // One stroke marks the composition. It starts where "a" ends and is as wide as the five
    // letters, taken as a difference of two measured widths so that it fits the text as it is laid
    // out together.
    const Node& stroke = *strokes.children()[0];
    EXPECT_NEAR(stroke.x() - shown(box).x(), width("a"), 0.01);
    EXPECT_NEAR(stroke.size().width, width("azhong") - width("a"), 0.01);

    press(Key::backspace);  // the input method's own key: the content stays
    compose("中", 0);
    EXPECT_NEAR(caretX(box), width("a"), 0.01);
    EXPECT_TRUE(events.empty());

    // The commit replaces the composition at the caret, which moves on from 1 to 2. Composing
    // before it reported nothing, so the whole entry makes a single changed event.
    type("中");
    EXPECT_EQ(box.text(), "a中b");
    EXPECT_EQ(box.caret(), 2U);
    EXPECT_EQ(box.composition(), "");
    EXPECT_EQ(part(box, "composition").childCount(), 0U);
    EXPECT_EQ(events, (Events{EditBoxEvent::changed}));

    compose("x", 1);
    tap(kOutside);  // an edit that ends drops the composition
    EXPECT_EQ(box.composition(), "");
    EXPECT_EQ(box.text(), "a中b");
}

TEST_F(EditBoxTest, CaretMovesAndDeletesWholeCharacters) {
    tap(kInside);
    type("a中😀b");
    // The caret goes from 4 to 3, behind the emoji, and backspace takes all four of its bytes at
    // once. Deleting by bytes would leave broken UTF-8.
    press(Key::left);
    press(Key::backspace);
    EXPECT_EQ(box.text(), "a中b");
    EXPECT_EQ(box.caret(), 2U);
    press(Key::home);
    press(Key::left);  // nowhere to go
    press(Key::backspace);
    EXPECT_EQ(box.text(), "a中b");
    // The caret is at 0, so delete takes the "a" in front of it. A step right then passes the
    // Chinese character, and the next delete takes the "b".
    press(Key::del);
    EXPECT_EQ(box.text(), "中b");
    press(Key::right);
    press(Key::del);
    EXPECT_EQ(box.text(), "中");
    press(Key::end);
    press(Key::right);
    press(Key::del);
    EXPECT_EQ(box.caret(), 1U);
    press(Key::backspace);
    EXPECT_EQ(box.text(), "");

    // In a box of several lines, Home and End keep to the caret's line.
    box.setInputMode(InputMode::any);
    tap(kInside);
    type("ab");
    press(Key::enter);
    type("cd");
    EXPECT_EQ(box.text(), "ab\ncd");
    // The caret moves from 5 to 3, the place right after the line break. One step left crosses the
    // break to 2, the end of the first line, where Home gives 0 and End gives 2 again.
    press(Key::home);
    EXPECT_EQ(box.caret(), 3U);
    press(Key::left);
    press(Key::home);
    EXPECT_EQ(box.caret(), 0U);
    press(Key::end);
    EXPECT_EQ(box.caret(), 2U);
}

TEST_F(EditBoxTest, CaretStandsAfterMixedLatinAndChinese) {
    tap(kInside);
    type("ab中文");
    EXPECT_NEAR(caretX(box), width("ab中文"), 0.01);
    press(Key::left);
    EXPECT_NEAR(caretX(box), width("ab中"), 0.01);
    press(Key::left);
    press(Key::left);
    EXPECT_NEAR(caretX(box), width("a"), 0.01);
    press(Key::end);
    type(" ");  // a trailing space moves the caret though it adds nothing to see
    EXPECT_GT(caretX(box), width("ab中文") + 1);

    // On the second line of a box of several lines, a line height lower.
    box.setSize(300, 120);
    box.setInputMode(InputMode::any);
    box.setText("ab");
    // The first line's height is kept for the comparison below. The y axis points up, so the
    // second line is found by subtracting a line height.
    const float firstLine = caret(box).y();
    press(Key::enter);
    type("中");
    EXPECT_NEAR(caretX(box), width("中"), 0.01);
    EXPECT_NEAR(caret(box).y(), firstLine - shown(box).lineHeight(), 0.01);
}

TEST_F(EditBoxTest, LongTextScrollsToKeepTheCaretInTheBox) {
    // The caret's parent gives the width that text can be seen in, which may be less than the box
    // itself. It is read before any text is typed.
    const float inner = part(box, "caret").parent()->size().width;
    tap(kInside);
    type(std::string(60, 'w'));
    // The rest of the test means something only if the text is wider than the room for it, so a
    // text that fits stops the test here.
    ASSERT_GT(width(box.text()), inner);
    EXPECT_LE(caret(box).x(), inner);
    // The caret sits within 5 units of the right edge, so the text is scrolled just far enough to
    // show its end. Home then has to scroll back to the start.
    EXPECT_GE(caret(box).x(), inner - 5);
    press(Key::home);
    EXPECT_GE(caret(box).x(), 0);
    EXPECT_NEAR(caretX(box), 0, 0.01);
}

TEST_F(EditBoxTest, CaretBlinksOnTheSchedulerWhileEditing) {
    EXPECT_FALSE(caret(box).visible());
    tap(kInside);
    EXPECT_TRUE(caret(box).visible());
    // The caret changes every half second: hidden after 0.5 s and shown again after 1 s. The third
    // run hides it once more, so that typing has something to bring back.
    run(0.5);
    EXPECT_FALSE(caret(box).visible());
    run(0.5);
    EXPECT_TRUE(caret(box).visible());
    run(0.5);
    type("a");  // typing shows it at once
    EXPECT_TRUE(caret(box).visible());
    run(0.25);
    EXPECT_TRUE(caret(box).visible());

    tap(kOutside);
    EXPECT_FALSE(caret(box).visible());
    // In 1.75 s a blink still running would have changed the caret three times and left it
    // visible.
    run(1.75);
    EXPECT_FALSE(caret(box).visible());
}

TEST_F(EditBoxTest, TapFocusesAndATouchElsewhereEndsTheEdit) {
    int otherKeys = 0;
    // This listener consumes the keys it gets, and its count tells how many the focused box let
    // through.
    engine.keys().listen(owner, [&](const KeyEvent&) { return ++otherKeys > 0; });

    tap(kInside);
    EXPECT_TRUE(box.editing());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_TRUE(host.textInputActive());
    EXPECT_EQ(host.area(), box.worldBox());
    press(Key::backspace);
    EXPECT_EQ(otherKeys, 0);  // the focused box keeps its keys
    tap(kInside);             // a tap on the box keeps the edit going
    EXPECT_TRUE(box.editing());

    tap(kOutside);
    EXPECT_FALSE(box.editing());
    EXPECT_FALSE(host.textInputActive());
    // With no widget in focus, typed text has no receiver, and dispatch says so by returning
    // false. Keys are different: they go on to the listeners.
    EXPECT_FALSE(engine.keys().dispatch(TextInputEvent{"lost"}));
    press(Key::backspace);
    EXPECT_EQ(otherKeys, 1);
    EXPECT_EQ(events, (Events{EditBoxEvent::began, EditBoxEvent::ended}));

    // From one box to another: the first ends before the second begins, and text entry stays on.
    EditBox& second = makeBox({100, 200, 300, 40});
    tap(kInside);
    events.clear();
    tap({150, 220});
    EXPECT_FALSE(box.editing());
    EXPECT_TRUE(second.editing());
    EXPECT_EQ(events, (Events{EditBoxEvent::ended, EditBoxEvent::began}));
    EXPECT_TRUE(host.textInputActive());
    EXPECT_EQ(host.area(), second.worldBox());

    // Leaving the stage, or being disabled, ends the edit as well.
    second.setEnabled(false);
    EXPECT_FALSE(second.editing());
    EXPECT_FALSE(host.textInputActive());
    tap(kInside);
    box.removeFromParent();
    EXPECT_FALSE(host.textInputActive());
    EXPECT_EQ(events.back(), EditBoxEvent::ended);
}

TEST_F(EditBoxTest, EnterEndsAOneLineEditAndFiresReturnAfterEnded) {
    tap(kInside);
    type("go");
    press(Key::enter);
    EXPECT_FALSE(box.editing());
    EXPECT_FALSE(host.textInputActive());
    // The order matters to handlers: when the return is reported, the edit is over and the text
    // entry is closed.
    EXPECT_EQ(events,
              (Events{EditBoxEvent::began, EditBoxEvent::changed, EditBoxEvent::ended, EditBoxEvent::returned}));

    // A handler may remove the box it hears.
    events.clear();
    box.onEvent(owner, [&](EditBoxEvent e) {
        // The removal happens while the box is still reporting, and the returned event must come
        // after it all the same. From then on the test reads its own list and leaves the box
        // alone.
        if (e == EditBoxEvent::ended) box.removeFromParent();
    });
    tap(kInside);
    press(Key::enter);
    EXPECT_EQ(events, (Events{EditBoxEvent::began, EditBoxEvent::ended, EditBoxEvent::returned}));
    run(kFrame);
}

TEST_F(EditBoxTest, ListenersGoWithTheirOwner) {
    Events heard;
    {
        // The listener ends with this block, in the middle of an edit. The letter typed afterwards
        // therefore reaches the fixture's own listener but not this one.
        Lifetime window;
        box.onEvent(window, [&](EditBoxEvent e) { heard.push_back(e); });
        tap(kInside);
    }
    type("a");
    EXPECT_EQ(heard, (Events{EditBoxEvent::began}));
}

TEST_F(EditBoxTest, InvalidUtf8FromOutsideIsReplaced) {
    tap(kInside);
    // The byte FF cannot occur in UTF-8 and becomes one U+FFFD. The paste holds the first two
    // bytes of a three-byte character and becomes one as well, not one for each byte. The overlong
    // pair in the composition also gives a single one.
    type("a\xFF");
    paste("\xE4\xB8");  // cut short
    compose("\xC0\xAF", 1);
    EXPECT_EQ(box.text(), "a\uFFFD\uFFFD");
    EXPECT_EQ(box.composition(), "\uFFFD");
    // Decoding and encoding again gives the same bytes only for well-formed text, so this shows
    // that nothing broken reaches the label.
    EXPECT_EQ(encodeUtf8(decodeUtf8(shown(box).text())), shown(box).text());
    compose("", 0);
    box.setInputMode(InputMode::numeric);
    EXPECT_EQ(box.text(), "");
}

TEST_F(EditBoxTest, CloneEditsItsOwnText) {
    box.setPlaceholder("Name");
    box.setMaxLength(4);
    box.setText("ab");
    // The limit is copied along with the text: "ab" leaves room for two more in the copy, so
    // "cdef" adds "cd". The original must keep its own text and its own label.
    auto copy = box.cloneAs<EditBox>();
    EditBox& other = engine.stage().add(std::move(copy));
    other.setPosition(100, 300);
    EXPECT_EQ(other.text(), "ab");
    EXPECT_EQ(shown(other).text(), "ab");

    tap({150, 320});
    type("cdef");
    EXPECT_EQ(other.text(), "abcd");
    EXPECT_EQ(shown(other).text(), "abcd");
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(shown(box).text(), "ab");
}

using EditBoxDrawing = test::GlTest;

// Long text stays inside the box, in the text colour; an empty box shows its placeholder in its own.
TEST_F(EditBoxDrawing, TextIsClippedToTheBoxInItsColours) {
    auto& box = engine.stage().add<EditBox>(Size{200, 40});
    box.setPosition(100, 100);
    box.setTextColor({255, 0, 0, 255});
    box.setPlaceholderColor({0, 255, 0, 255});
    // It counts matching pixels in the 40 rows of the box, from x0 up to but not including x1. The
    // box covers columns 100 to 299, so the ranges next to it start at 0 and at 300.
    const auto count = [](const Image& image, int x0, int x1, auto&& match) {
        int n = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = x0; x < x1; ++x) n += match(pixel(image, x, y)) ? 1 : 0;
        return n;
    };
    // The limits leave room for the softened edges of letters: a pixel counts when its own channel
    // is strong and the other two are weak.
    const auto red = [](Color4 c) { return c.r > 128 && c.g < 64 && c.b < 64; };
    const auto green = [](Color4 c) { return c.g > 128 && c.r < 64 && c.b < 64; };
    // Any pixel that is not black counts, so the checks beside the box rely on a black background
    // there.
    const auto lit = [](Color4 c) { return c.r + c.g + c.b > 0; };

    box.setPlaceholder("name");
    Image image = drawFrame();
    EXPECT_GT(count(image, 100, 300, green), 20);

    box.setText(std::string(40, 'W'));
    image = drawFrame();
    EXPECT_EQ(count(image, 100, 300, green), 0);
    EXPECT_GT(count(image, 100, 300, red), 200);
    EXPECT_EQ(count(image, 0, 100, lit), 0);  // scrolled to its end, it runs out on the left
    EXPECT_EQ(count(image, 300, 700, lit), 0);
}

}  // namespace ondavel
