/*
 * Joins the window, the renderer and the engine for the frame loop: pollInput empties SDL's queue
 * into the input sink, and present draws the stage and swaps. Screenshots go through the same
 * draw() as frames. The window, the renderer and a sink passed in are held by reference and must
 * outlive this object.
 */
#include "engine/platform/window_surface.h"

#include <memory>

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/sdl_text_input.h"
#include "engine/platform/window.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"

namespace ondavel {

// _engineInput is not constructed yet at this point; the other constructor only binds a reference
// to it.
WindowSurface::WindowSurface(Window& window, Renderer& renderer) : WindowSurface(window, renderer, _engineInput) {}

WindowSurface::WindowSurface(Window& window, Renderer& renderer, InputSink& input)
    : _window(window), _renderer(renderer), _input(input), _translator(engine().designSize()) {
    engine().setTextInput(std::make_unique<SdlTextInput>(window.id(), engine().designSize()));
}

WindowSurface::~WindowSurface() {
    if (Engine::exists()) engine().setTextInput(nullptr);
}

bool WindowSurface::pollInput() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Quitting does not end the loop: the events behind it are still delivered before false is
        // returned.
        if (event.type == SDL_QUIT) open = false;
        // One failing handler must not swallow the events queued behind it.
        guarded("input", [&] { _translator.translate(event, _window.windowSize(), _input); });
    }
    return open;
}

bool WindowSurface::canDraw() const {
    const Size pixels = _window.drawableSize();
    return !_window.minimised() && pixels.width > 0 && pixels.height > 0;
}

void WindowSurface::present() {
    draw();
    _window.swap();
}

bool WindowSurface::saveScreenshot(const std::string& file) {
    // What was shown is gone after the swap; draw the same stage again into the back buffer and read that.
    draw();
    return savePng(_renderer.readPixels(), file);
}

void WindowSurface::draw() {
    const Size pixels = _window.drawableSize();
    _renderer.beginFrame(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    engine().render(_renderer);
    _renderer.endFrame();
}

}  // namespace ondavel
