/*
 * Feeds hand-built SDL events to an EventTranslator and checks what it hands on to an InputSink,
 * after first testing the Letterbox arithmetic that turns window pixels into design units. Each
 * translate() call gets one event, the window size and a Recorder, whose vectors keep the results
 * in order of arrival. The translator carries state between calls, namely the held mouse button
 * and the fingers that are down, so the order of calls within a test matters. SDL counts y
 * downwards and the design counts it upwards, which is why expected heights look mirrored.
 */
#include "engine/platform/event_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/input_sink.h"
#include "engine/render/letterbox.h"

namespace ondavel {
namespace {

// With the window as large as the design the scale is 1 and there are no bars, so tests that use
// kExact see only the y flip: pixel y 76 becomes 576 - 76 = 500.
constexpr Size kDesign{1024, 576};
constexpr Size kExact{1024, 576};

// Keeps every event it is handed.
struct Recorder : InputSink {
    std::vector<TouchEvent> touches;
    std::vector<WheelEvent> wheels;
    std::vector<KeyEvent> keys;
    std::vector<std::string> texts;
    std::vector<TextEditingEvent> editing;
    void touch(const TouchEvent& e) override { touches.push_back(e); }
    void wheel(const WheelEvent& e) override { wheels.push_back(e); }
    void key(const KeyEvent& e) override { keys.push_back(e); }
    void textInput(const TextInputEvent& e) override { texts.push_back(e.text); }
    void textEditing(const TextEditingEvent& e) override { editing.push_back(e); }
};

// The button's state field stays zero, so only the event type tells a press from a release. A zero
// `which` stands for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The mask of held buttons stays zero here, so a drag is recognised only if the translator
// remembers the earlier press.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Finger positions are fractions of the window from its top-left corner, not pixels: x 0.25 in a
// window 2048 wide is pixel 512. The default device only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// As with the mouse, the state field is left at zero and the type alone says whether the key went
// down or up.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The positions have been through float scaling, hence the small tolerance; id and phase must
// match exactly.
void expectTouch(const TouchEvent& e, int id, TouchPhase phase, Vec2 at) {
    EXPECT_EQ(e.id, id);
    EXPECT_EQ(e.phase, phase);
    EXPECT_NEAR(e.position.x, at.x, 1e-3);
    EXPECT_NEAR(e.position.y, at.y, 1e-3);
}

}  // namespace

TEST(Letterbox, MapsWindowPixelsToDesignUnitsInWiderAndTallerWindows) {
    struct Case {
        Size window;
        Vec2 pixel;
        Vec2 design;
    };
    const Case cases[] = {
        {{1024, 576}, {0, 0}, {0, 576}},        // top-left corner, y flips
        {{1024, 576}, {512, 432}, {512, 144}},  // same shape: only the flip
        {{512, 288}, {256, 72}, {512, 432}},    // half the size
        {{2048, 576}, {512, 0}, {0, 576}},      // wider: bars of 512 at the sides
        {{2048, 576}, {1536, 576}, {1024, 0}},
        {{2048, 576}, {100, 288}, {-412, 288}},  // on a bar: outside the design
        {{1024, 1152}, {0, 288}, {0, 576}},      // taller: bars of 288 above and below
        {{1024, 1152}, {1024, 864}, {1024, 0}},
        {{2000, 800}, {1000, 400}, {512, 288}},  // not a whole number of pixels per unit: centre to centre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " at " << c.pixel.x << ","
                                        << c.pixel.y);
        // The scale is the smaller of the two side ratios and the rest becomes bars. For 1024x1152
        // it is min(1, 2) = 1 with 288 rows spare at each end, so pixel y 864 lies 576 below the
        // top of the design and maps to 0.
        const Letterbox box{kDesign, c.window};
        const Vec2 got = box.toDesign(c.pixel);
        EXPECT_NEAR(got.x, c.design.x, 0.1);  // within a pixel: the viewport is rounded
        EXPECT_NEAR(got.y, c.design.y, 0.1);
    }
}

TEST(Letterbox, ViewportAndDesignAreasInSurfacePixels) {
    const Letterbox taller{kDesign, {1024, 1152}};
    EXPECT_EQ(taller.viewport(), (Rect{0, 288, 1024, 576}));
    EXPECT_EQ(Letterbox(kDesign, {1600, 450}).viewport(), (Rect{400, 0, 800, 450}));
    // Drawing needs whole pixels: 1000 wide by 563 (562.5 rounded), centred with the odd pixel above.
    const Letterbox odd{kDesign, {1000, 1000}};
    // 1000 - 563 leaves 437 spare rows, split 218 and 219. The larger part is above, so the
    // viewport's y of 218 is counted from the bottom of the surface.
    EXPECT_EQ(odd.viewport(), (Rect{0, 218, 1000, 563}));
    // The scale stays the exact ratio; taking it back from the rounded height would give 563 /
    // 576, which is slightly larger.
    EXPECT_FLOAT_EQ(odd.scale(), 1000.0F / 1024);
    // An edit box's area, for the input method: upper-left corner in pixels, y down.
    EXPECT_EQ(taller.toSurface({100, 500, 200, 40}), (Rect{100, 1152 - 288 - 540, 200, 40}));
    // A scale of zero cannot be inverted, so the origin is expected here instead of an infinity or
    // NaN.
    EXPECT_EQ(Letterbox(kDesign, {0, 0}).toDesign({10, 10}), Vec2(0, 0));  // a window with no area maps nowhere
}

TEST(EventTranslator, LeftButtonIsTouchZeroFromPressToRelease) {
    Engine eng;
    EventTranslator input(kDesign);
    Recorder out;
    input.translate(mouseMotion(10, 10), kExact, out);  // hovering is no touch
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 76, SDL_BUTTON_RIGHT), kExact, out);
    ASSERT_TRUE(out.touches.empty());

    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 76), kExact, out);
    input.translate(mouseMotion(110, 86), kExact, out);
    // Letting go of another button must not end the touch that the left button holds.
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, 120, 96, SDL_BUTTON_RIGHT), kExact, out);
    input.translate(mouseButton(SDL_MOUSEBUTTONUP, 120, 96), kExact, out);
    input.translate(mouseMotion(130, 106), kExact, out);
    // Seven events give three touches. A fatal assertion is needed because the lines below index
    // the vector.
    ASSERT_EQ(out.touches.size(), 3U);
    expectTouch(out.touches[0], 0, TouchPhase::began, {100, 500});
    expectTouch(out.touches[1], 0, TouchPhase::moved, {110, 490});
    expectTouch(out.touches[2], 0, TouchPhase::ended, {120, 480});
}

TEST(EventTranslator, PressIsCancelledWhenTheWindowLosesTheMouse) {
    Engine eng;
    for (Uint8 loss : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST}) {
        // Uint8 is a character type and would print as one, so it is widened to show its number.
        SCOPED_TRACE(int(loss));
        EventTranslator input(kDesign);
        Recorder out;
        input.translate(windowEvent(loss), kExact, out);  // nothing held: nothing to cancel
        input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 76), kExact, out);
        input.translate(mouseMotion(200, 76), kExact, out);
        // A window event has no position, so the cancel is reported at the last motion: pixel
        // (200, 76), design (200, 500).
        input.translate(windowEvent(loss), kExact, out);
        input.translate(mouseButton(SDL_MOUSEBUTTONUP, 300, 76), kExact, out);  // the late release is no touch
        ASSERT_EQ(out.touches.size(), 3U);
        expectTouch(out.touches[2], 0, TouchPhase::cancelled, {200, 500});

        input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), kExact, out);  // and the next press begins afresh
        ASSERT_EQ(out.touches.size(), 4U);
        EXPECT_EQ(out.touches[3].phase, TouchPhase::began);
    }
}

TEST(EventTranslator, FingersAreFurtherTouchesAndSdlCopiesAreDropped) {
    Engine eng;
    EventTranslator input(kDesign);
    Recorder out;
    // The scale is 1 with bars of 512 at the sides, so design x is pixel x minus 512.
    const Size wide{2048, 576};
    input.translate(finger(SDL_FINGERDOWN, 70, 0.25F, 0.5F), wide, out);  // pixel (512, 288): the design's left edge
    // Half of 2048 is pixel 1024, or design x 512; the top of the window is design y 576. Ids
    // start at 1 for fingers, as 0 belongs to the mouse, so this second finger gets 2.
    input.translate(finger(SDL_FINGERDOWN, 80, 0.5F, 0.0F), wide, out);
    input.translate(finger(SDL_FINGERMOTION, 80, 0.5F, 0.5F), wide, out);
    input.translate(finger(SDL_FINGERUP, 70, 0.25F, 0.5F), wide, out);
    // Finger 80 still holds id 2, so the new finger gets 1 again. Pixel (1536, 576) is the
    // design's lower-right corner, (1024, 0).
    input.translate(finger(SDL_FINGERDOWN, 90, 0.75F, 1.0F), wide, out);   // takes the freed id
    input.translate(finger(SDL_FINGERMOTION, 99, 0.5F, 0.5F), wide, out);  // never went down
    input.translate(finger(SDL_FINGERUP, 99, 0.5F, 0.5F), wide, out);
    // SDL mirrors touches as mouse events and the mouse as touches; each must count once.
    input.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), wide, out);
    input.translate(finger(SDL_FINGERDOWN, 1, 0.5F, 0.5F, SDL_MOUSE_TOUCHID), wide, out);

    // Nine events went in; the two from finger 99 and the two mirrored ones leave no trace.
    ASSERT_EQ(out.touches.size(), 5U);
    expectTouch(out.touches[0], 1, TouchPhase::began, {0, 288});
    expectTouch(out.touches[1], 2, TouchPhase::began, {512, 576});
    expectTouch(out.touches[2], 2, TouchPhase::moved, {512, 288});
    expectTouch(out.touches[3], 1, TouchPhase::ended, {0, 288});
    expectTouch(out.touches[4], 1, TouchPhase::began, {1024, 0});
}

TEST(EventTranslator, EscapeIsBackOnThePhonePlatforms) {
    const std::pair<Platform, Key> cases[] = {{Platform::windows, Key::escape},
                                              {Platform::mac, Key::escape},
                                              {Platform::android, Key::back},
                                              {Platform::ios, Key::back}};
    for (auto [platform, expected] : cases) {
        SCOPED_TRACE(platformName(platform));
        // The translator is given no platform of its own, so the engine that is alive decides how
        // Escape is mapped and must be built first.
        Engine eng({.platform = platform});
        EventTranslator input(kDesign);
        Recorder out;
        input.translate(key(SDL_KEYDOWN, SDLK_ESCAPE), kExact, out);
        // The dedicated back key means Key::back on each of the four platforms, unlike Escape.
        input.translate(key(SDL_KEYDOWN, SDLK_AC_BACK), kExact, out);
        ASSERT_EQ(out.keys.size(), 2U);
        EXPECT_EQ(out.keys[0].key, expected);
        EXPECT_EQ(out.keys[1].key, Key::back);
    }
}

TEST(EventTranslator, KeysCarryTheirStateAndUnknownKeysAreDropped) {
    Engine eng;
    EventTranslator input(kDesign);
    Recorder out;
    input.translate(key(SDL_KEYDOWN, SDLK_c, KMOD_LCTRL), kExact, out);
    // The keypad's Enter is reported as the plain Key::enter, and the right-hand Shift sets the
    // same flag as any Shift would.
    input.translate(key(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RSHIFT, 1), kExact, out);
    input.translate(key(SDL_KEYUP, SDLK_F9), kExact, out);
    // Q has no counterpart to report, so no event arrives at all, not even one with Key::unknown.
    input.translate(key(SDL_KEYDOWN, SDLK_q), kExact, out);
    ASSERT_EQ(out.keys.size(), 3U);
    EXPECT_EQ(out.keys[0].key, Key::c);
    EXPECT_TRUE(out.keys[0].ctrl);
    EXPECT_FALSE(out.keys[0].shift);
    EXPECT_EQ(out.keys[1].key, Key::enter);
    EXPECT_TRUE(out.keys[1].shift && out.keys[1].repeat);
    EXPECT_EQ(out.keys[2].key, Key::f9);
    EXPECT_FALSE(out.keys[2].pressed);
}

TEST(EventTranslator, WheelAndTextArriveIntact) {
    Engine eng;
    EventTranslator input(kDesign);
    Recorder out;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number wheel.y stays zero, so the expected 1.5 can only come from the precise
    // field.
    wheel.wheel.preciseY = 1.5F;
    wheel.wheel.mouseX = 1024;
    wheel.wheel.mouseY = 576;
    // This window is twice the design in both directions: pixel (1024, 576) becomes (512, (1152 -
    // 576) / 2 = 288).
    input.translate(wheel, {2048, 1152}, out);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other sign
    input.translate(wheel, {2048, 1152}, out);
    ASSERT_EQ(out.wheels.size(), 2U);
    EXPECT_EQ(out.wheels[0].position, Vec2(512, 288));
    EXPECT_EQ(out.wheels[0].delta, 1.5F);
    EXPECT_EQ(out.wheels[1].delta, -1.5F);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event, so the copy is bounded by the array's
    // size.
    SDL_strlcpy(text.text.text, "你好", sizeof text.text.text);
    input.translate(text, kExact, out);
    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    SDL_strlcpy(edit.edit.text, "ni'hao", sizeof edit.edit.text);
    // The cursor stands after "ni'" and must be passed on as 3.
    edit.edit.start = 3;
    input.translate(edit, kExact, out);
    EXPECT_EQ(out.texts, std::vector<std::string>{"你好"});
    ASSERT_EQ(out.editing.size(), 1U);
    EXPECT_EQ(out.editing[0].composition, "ni'hao");
    EXPECT_EQ(out.editing[0].cursor, 3);
}

}  // namespace ondavel
