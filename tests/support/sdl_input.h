#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace ondavel::test {

// SDL's own input events, made as a window hands them over and translated by the engine's EventTranslator into
// the engine's dispatchers: a test plays the mouse, the keys and typed text exactly as the program gets them.
class SdlInput {
public:
    // `window` is the window's size in SDL's mouse units (y down).
    explicit SdlInput(Size window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The left mouse button, at points in design units (y up).
    void mouseDown(Vec2 at);
    void mouseMove(Vec2 at);
    void mouseUp(Vec2 at);
    // A key by its name in SDL ("Left Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Z", "End", "Backspace", ...).
    void key(std::string_view name, bool down);
    // Text typed, handed over in pieces as SDL does with long texts.
    void text(std::string_view typed);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace ondavel::test
