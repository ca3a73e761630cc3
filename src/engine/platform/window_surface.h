#pragma once

#include "engine/platform/event_translator.h"
#include "engine/platform/frame_surface.h"

namespace ondavel {

class InputSink;
class Renderer;
class Window;

// The window as the frame loop's surface: SDL's events translated into `input`, the stage drawn through
// `renderer` on the window's drawable, and the window's text host on the engine while this lives.
class WindowSurface final : public FrameSurface {
public:
    WindowSurface(Window& window, Renderer& renderer, InputSink& input);
    ~WindowSurface() override;
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    bool pollInput() override;
    bool canDraw() const override;
    void present() override;

private:
    Window& _window;
    Renderer& _renderer;
    InputSink& _input;
    EventTranslator _translator;
};

}  // namespace ondavel
