#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace ondavel {

enum class TouchPhase { began, moved, ended, cancelled };

// One touch point; the mouse is touch 0. Positions are in design units, y up.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Vec2 position{0, 0};
};

// The mouse wheel over a point (design units, y up): `delta` is positive away from the user (scrolls content down).
struct WheelEvent {
    Vec2 position{0, 0};
    float delta = 0;
};

// Keys the client reacts to by name. Printable text arrives as TextInput, not as keys.
enum class Key {
    unknown,
    back,    // the device's back button; Escape on the phone platforms
    escape,  // Escape on the desktops
    enter,
    tab,
    backspace,
    del,
    left,
    right,
    up,
    down,
    home,
    end,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    space,
    a,
    c,
    v,
    x,
    z,
    // The modifier keys themselves, either side (the path editor's modes are chosen by the ones held).
    shift,
    ctrl,
    alt,
};

struct KeyEvent {
    Key key = Key::unknown;
    bool pressed = true;  // false on release
    bool repeat = false;
    bool ctrl = false;
    bool shift = false;
};

// Text the user committed (typed, or confirmed in an input method), UTF-8.
struct TextInputEvent {
    std::string text;
};

// The input method's composition in progress, UTF-8; empty when it ends.
struct TextEditingEvent {
    std::string composition;
    int cursor = 0;
};

// What the window offers text entry: the on-screen keyboard or input method, and the clipboard. The engine holds
// one; without a window, a stand-in that remembers what it was told.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    // Starts text entry; `area` (design units) is where the input method may put its candidate list.
    virtual void startTextInput(const Rect& area) = 0;
    virtual void stopTextInput() = 0;
    virtual bool textInputActive() const = 0;
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(std::string_view text) = 0;
};

Key parseKeyName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace ondavel
