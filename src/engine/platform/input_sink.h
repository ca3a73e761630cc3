#pragma once

#include "engine/platform/input.h"

namespace ondavel {

// Where the window's input goes once translated: the engine's dispatchers, or a test's recorder. Every method
// defaults to ignoring its event.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touch(const TouchEvent& /*event*/) {}
    virtual void wheel(const WheelEvent& /*event*/) {}
    virtual void key(const KeyEvent& /*event*/) {}
    virtual void textInput(const TextInputEvent& /*event*/) {}
    virtual void textEditing(const TextEditingEvent& /*event*/) {}
};

}  // namespace ondavel
