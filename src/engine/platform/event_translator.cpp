/*
 * Sorts SDL events by type and hands the engine's counterpart to the sink within the same call.
 * Pointer positions pass through a Letterbox from window to design units. The mouse and the
 * fingers share one stream of touches, so the translator remembers the held button and the active
 * fingers, and reports moves and releases only for presses it has reported itself. Events that SDL
 * synthesises from the other device are dropped, since the real ones arrive too.
 */
#include "engine/platform/event_translator.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/platform/input_sink.h"
#include "engine/render/letterbox.h"

namespace ondavel {
namespace {

// Finger ids start just above this one, so a finger and the mouse can be down together without
// sharing an id.
constexpr int kMouseTouch = 0;

// Escape is not here: which key it is depends on the platform.
constexpr std::array<std::pair<SDL_Keycode, Key>, 38> kKeys{{
    {SDLK_AC_BACK, Key::back},
    {SDLK_RETURN, Key::enter},
    {SDLK_KP_ENTER, Key::enter},
    {SDLK_TAB, Key::tab},
    {SDLK_KP_TAB, Key::tab},
    {SDLK_BACKSPACE, Key::backspace},
    {SDLK_KP_BACKSPACE, Key::backspace},
    {SDLK_DELETE, Key::del},
    {SDLK_LEFT, Key::left},
    {SDLK_RIGHT, Key::right},
    {SDLK_UP, Key::up},
    {SDLK_DOWN, Key::down},
    {SDLK_HOME, Key::home},
    {SDLK_END, Key::end},
    {SDLK_F1, Key::f1},
    {SDLK_F2, Key::f2},
    {SDLK_F3, Key::f3},
    {SDLK_F4, Key::f4},
    {SDLK_F5, Key::f5},
    {SDLK_F6, Key::f6},
    {SDLK_F7, Key::f7},
    {SDLK_F8, Key::f8},
    {SDLK_F9, Key::f9},
    {SDLK_F10, Key::f10},
    {SDLK_F11, Key::f11},
    {SDLK_F12, Key::f12},
    {SDLK_SPACE, Key::space},
    {SDLK_a, Key::a},
    {SDLK_c, Key::c},
    {SDLK_v, Key::v},
    {SDLK_x, Key::x},
    {SDLK_z, Key::z},
    {SDLK_LSHIFT, Key::shift},
    {SDLK_RSHIFT, Key::shift},
    {SDLK_LCTRL, Key::ctrl},
    {SDLK_RCTRL, Key::ctrl},
    {SDLK_LALT, Key::alt},
    {SDLK_RALT, Key::alt},
}};

Key keyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE) return isMobile(engine().platform()) ? Key::back : Key::escape;
    for (auto [sdl, key] : kKeys)
        if (sdl == code) return key;
    return Key::unknown;
}

// SDL's fixed text buffers are terminated, but nothing from outside is trusted to stay within its buffer.
template <size_t N>
std::string textOf(const char (&buffer)[N]) {
    return {buffer, std::find(buffer, buffer + N, '\0')};
}

}  // namespace

EventTranslator::EventTranslator(Size designSize) : _design(designSize) {}

void EventTranslator::translate(const SDL_Event& event, Size windowSize, InputSink& sink) {
    // Built anew for each event, so a resized window counts from the next event on.
    const Letterbox box{_design, windowSize};
    auto mouseTouch = [&](TouchPhase phase) { sink.touch({kMouseTouch, phase, _mouseAt}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press while the button already counts as held is ignored, so touch 0 never begins
            // twice without an end between.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _mouseHeld) break;
            _mouseHeld = true;
            // The position is kept because a window event carries none: a cancelled touch is
            // reported at the last place the mouse was seen.
            _mouseAt = box.toDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            mouseTouch(TouchPhase::began);
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is no touch, so hovering sends nothing.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseHeld) break;
            _mouseAt = box.toDesign({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            mouseTouch(TouchPhase::moved);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseHeld) break;
            _mouseHeld = false;
            _mouseAt = box.toDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            mouseTouch(TouchPhase::ended);
            break;
        case SDL_WINDOWEVENT:
            // Losing the pointer or the focus mid-press means the release will never come here.
            if ((event.window.event == SDL_WINDOWEVENT_LEAVE || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) &&
                _mouseHeld) {
                // Clearing the flag also makes a release that does arrive later count for nothing:
                // the touch ends once, as cancelled.
                _mouseHeld = false;
                mouseTouch(TouchPhase::cancelled);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide
            // is 400 before the letterbox.
            const Vec2 at = box.toDesign({finger.x * windowSize.width, finger.y * windowSize.height});
            if (event.type == SDL_FINGERDOWN) {
                if (fingerId(finger.fingerId) >= 0) break;
                sink.touch({claimFingerId(finger.fingerId), TouchPhase::began, at});
                break;
            }
            const int id = fingerId(finger.fingerId);
            // A finger whose press was not reported has no id, and its moves and release are
            // dropped.
            if (id < 0) break;
            if (event.type == SDL_FINGERMOTION) {
                sink.touch({id, TouchPhase::moved, at});
                break;
            }
            // The id is freed before the sink hears of the end, so the next finger down may take
            // it. The local copy of the id outlives the erased entry.
            std::erase_if(_fingers, [&](const Finger& f) { return f.id == id; });
            sink.touch({id, TouchPhase::ended, at});
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped scrolling SDL reports the opposite sign; undoing it keeps one meaning
            // for the delta, so a flipped -1.5 goes out as 1.5.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0F : 1.0F;
            const Vec2 at =
                box.toDesign({static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)});
            sink.wheel({at, event.wheel.preciseY * flip});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = keyOf(event.key.keysym.sym);
            // Keys outside the table send no key event at all; the text they type still comes
            // through SDL_TEXTINPUT.
            if (key == Key::unknown) break;
            const Uint16 mod = event.key.keysym.mod;
            sink.key({.key = key,
                      .pressed = event.type == SDL_KEYDOWN,
                      .repeat = event.key.repeat != 0,
                      .ctrl = (mod & KMOD_CTRL) != 0,
                      .shift = (mod & KMOD_SHIFT) != 0});
            break;
        }
        case SDL_TEXTINPUT: sink.textInput({textOf(event.text.text)}); break;
        case SDL_TEXTEDITING: sink.textEditing({textOf(event.edit.text), event.edit.start}); break;
        default: break;
    }
}

int EventTranslator::fingerId(int64_t sdlId) const {
    for (const auto& f : _fingers)
        if (f.sdlId == sdlId) return f.id;
    return -1;
}

int EventTranslator::claimFingerId(int64_t sdlId) {
    // Takes the lowest free id: with 1 and 3 in use the new finger gets 2, and with none in use it
    // gets 1.
    int id = kMouseTouch + 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    _fingers.push_back({sdlId, id});
    return id;
}

}  // namespace ondavel
