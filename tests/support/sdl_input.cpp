/*
 * Builds SDL events by hand and passes them straight to the engine's translator, without SDL's
 * event queue or a window. The mouse methods go through State::mouse, which fills in the
 * coordinates; keys and text build their own events, and all of them end in State::send. Each call
 * is handled before it returns.
 */
#include "support/sdl_input.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "engine/platform/event_translator.h"
#include "engine/platform/input_sink.h"

namespace ondavel::test {

// One translator and one sink serve the object's whole life, so whatever they keep carries over
// from one event to the next.
struct SdlInput::State {
    Size window;
    EventTranslator translator;
    InputSink sink;

    void send(const SDL_Event& event) { translator.translate(event, window, sink); }
    void mouse(Uint32 type, Vec2 at) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(at.x);
        // Test points run upwards and SDL's downwards: in a window 576 high, y = 100 becomes 476.
        // The cast then drops any fraction.
        const int y = static_cast<int>(window.height - at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        send(e);
    }
};

SdlInput::SdlInput(Size window) : _state(new State{window, EventTranslator(window), {}}) {}

SdlInput::~SdlInput() = default;

void SdlInput::mouseDown(Vec2 at) {
    _state->mouse(SDL_MOUSEBUTTONDOWN, at);
}

void SdlInput::mouseMove(Vec2 at) {
    _state->mouse(SDL_MOUSEMOTION, at);
}

void SdlInput::mouseUp(Vec2 at) {
    _state->mouse(SDL_MOUSEBUTTONUP, at);
}

void SdlInput::key(std::string_view name, bool down) {
    // SDL's own names, without asking its keymap, which is there only while its video runs.
    static constexpr std::pair<std::string_view, SDL_Keycode> kKeys[] = {
        {"Left Shift", SDLK_LSHIFT},
        {"Right Shift", SDLK_RSHIFT},
        {"Left Ctrl", SDLK_LCTRL},
        {"Right Ctrl", SDLK_RCTRL},
        {"Left Alt", SDLK_LALT},
        {"Right Alt", SDLK_RALT},
        {"Z", SDLK_z},
        {"End", SDLK_END},
        {"Backspace", SDLK_BACKSPACE},
        {"Return", SDLK_RETURN},
        {"Escape", SDLK_ESCAPE},
    };
    const auto* found =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const auto& k) { return k.first == name; });
    // A misspelt name throws here, so a test cannot go on as if a key had been pressed.
    if (found == std::end(kKeys)) throw std::invalid_argument("no key named " + std::string(name));
    const SDL_Keycode code = found->second;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    _state->send(e);
}

void SdlInput::text(std::string_view typed) {
    // SDL's event holds at most 31 bytes; these pieces stay below that and cut no character of UTF-8.
    constexpr size_t kPiece = 24;
    size_t at = 0;
    while (at < typed.size()) {
        // When the cut would fall inside a character, it moves back to that character's first
        // byte. One ASCII letter and ten three-byte characters make 31 bytes: byte 24 belongs to
        // the character that starts at 22, so the pieces are 22 and 9 bytes long.
        size_t end = std::min(typed.size(), at + kPiece);
        while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, typed.data() + at, end - at);
        _state->send(e);
        at = end;
    }
}

}  // namespace ondavel::test
