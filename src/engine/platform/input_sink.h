#pragma once

#include "engine/platform/input.h"

namespace ondavel {

// Where the window's input goes once translated. By default, to the engine's dispatchers: touches and the wheel to
// `engine().touches()`, keys and text to `engine().keys()`. A subclass may watch the events and pass them on, or
// keep them (a test's recorder).
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touch(const TouchEvent& event);
    virtual void wheel(const WheelEvent& event);
    virtual void key(const KeyEvent& event);
    virtual void textInput(const TextInputEvent& event);
    virtual void textEditing(const TextEditingEvent& event);
};

}  // namespace ondavel
