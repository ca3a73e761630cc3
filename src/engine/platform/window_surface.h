#pragma once

#include <string>

#include "engine/platform/event_translator.h"
#include "engine/platform/frame_surface.h"
#include "engine/platform/input_sink.h"

namespace ondavel {

class Renderer;
class Window;

// The window as the frame loop's surface: SDL's events translated and handed to the engine's dispatchers (or to
// `input`), the stage drawn through `renderer` on the window's drawable, and the window's text host on the engine
// while this lives.
class WindowSurface final : public FrameSurface {
public:
    WindowSurface(Window& window, Renderer& renderer);
    WindowSurface(Window& window, Renderer& renderer, InputSink& input);
    ~WindowSurface() override;
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    bool pollInput() override;
    bool canDraw() const override;
    void present() override;
    // Draws the stage now and writes what the window would show as a PNG file; false, with an error line, when the
    // file cannot be written.
    bool saveScreenshot(const std::string& file);

private:
    void draw();

    Window& _window;
    Renderer& _renderer;
    InputSink _engineInput;
    InputSink& _input;
    EventTranslator _translator;
};

}  // namespace ondavel
