#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/types.h"

union SDL_Event;

namespace ondavel {

class InputSink;

// Turns SDL's input events into the engine's, in design units (y up): the left mouse button is touch 0, fingers
// are touches 1 and up, and Escape is Back on the phone platforms. Keeps what it needs between events: whether the
// button is held, and which touch id each finger has.
class EventTranslator {
public:
    explicit EventTranslator(Size designSize);

    // Hands `event` to `sink` as the engine's events, if it is input. `windowSize` is the window's size in SDL's
    // mouse coordinates. Ignores what is not input, and the copies SDL makes of touches as mouse events and back.
    void translate(const SDL_Event& event, Size windowSize, InputSink& sink);

private:
    struct Finger {
        int64_t sdlId;
        int id;
    };
    int fingerId(int64_t sdlId) const;
    int claimFingerId(int64_t sdlId);

    Size _design;
    bool _mouseHeld = false;
    Vec2 _mouseAt{0, 0};
    std::vector<Finger> _fingers;
};

}  // namespace ondavel
