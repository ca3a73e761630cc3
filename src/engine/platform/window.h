#pragma once

#include <cstdint>
#include <string>

#include "engine/core/types.h"

struct SDL_Window;

namespace ondavel {

struct WindowOptions {
    std::string title = "Ondavel";
    // In window coordinates; the drawable may have more pixels on a high-density screen.
    Size size{1024, 576};
};

// The game's one window: resizable, high-density, with a current OpenGL ES 2 context that has an 8-bit stencil
// and two buffers. Where there is no display, SDL_VIDEODRIVER=offscreen gives the same context without one.
class Window {
public:
    // Throws a ProgramError that says what to install or set when the window or its context cannot be made.
    explicit Window(WindowOptions options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size in window coordinates, which mouse positions use.
    Size windowSize() const;
    // The size in drawable pixels, which drawing uses.
    Size drawableSize() const;
    void setSize(Size size);
    bool minimised() const;
    // Shows what was drawn since the last swap.
    void swap();
    // SDL's id of this window, for finding it again without holding a pointer.
    uint32_t id() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace ondavel
