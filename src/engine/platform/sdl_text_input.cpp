/*
 * Passes an edit box's requests for text entry and the clipboard on to SDL. Each start looks the
 * window up by id and maps the box's area from design units to window coordinates, where SDL
 * places the candidate list.
 */
#include "engine/platform/sdl_text_input.h"

#include <cmath>
#include <string>

#include <SDL.h>

#include "engine/render/letterbox.h"

namespace ondavel {

SdlTextInput::SdlTextInput(uint32_t windowId, Size designSize) : _windowId(windowId), _design(designSize) {}

void SdlTextInput::startTextInput(const Rect& area) {
    if (SDL_Window* window = SDL_GetWindowFromID(_windowId)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const Rect box = Letterbox{_design, {static_cast<float>(width), static_cast<float>(height)}}.toSurface(area);
        SDL_Rect rect{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                      static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

void SdlTextInput::stopTextInput() {
    SDL_StopTextInput();
}

bool SdlTextInput::textInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

std::string SdlTextInput::clipboardText() const {
    char* text = SDL_GetClipboardText();
    // SDL's string is the caller's to free, so it is copied first; null becomes an empty string.
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

void SdlTextInput::setClipboardText(std::string_view text) {
    // SDL wants a terminated string, which a string_view does not promise.
    SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace ondavel
