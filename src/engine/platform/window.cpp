/*
 * Opens an SDL window with an OpenGL ES context and answers questions about its size and state.
 * The constructor starts SDL's video, sets the context attributes, then makes the window and its
 * context; the destructor releases them in reverse. SDL counts subsystem starts, so each
 * successful start here is paired with one quit.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/core/error.h"

namespace ondavel {
namespace {

constexpr int kStencilBits = 8;
constexpr int kColourBits = 8;

// Copies the message at once, since later SDL calls may overwrite SDL's own buffer.
std::string sdlError() {
    return SDL_GetError();
}

void setGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColourBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

Window::Window(WindowOptions options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw ProgramError("Window: SDL cannot start its video (" + sdlError() +
                           "); run under a display or Xvfb, or set SDL_VIDEODRIVER=offscreen");
    // SDL reads the attributes while it creates the window and the context, so they must be set
    // before either.
    setGlAttributes();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(options.size.width), static_cast<int>(options.size.height), flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // The reason is read before the cleanup calls, which may replace SDL's error. A throwing
        // constructor never reaches the destructor, so whatever was made is released here.
        std::string why = sdlError();
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw ProgramError("Window: no OpenGL ES 2 context with an 8-bit stencil (" + why +
                           "); install the Mesa packages libegl-mesa0, libgl1-mesa-dri and libgles2");
    }
    // Text arrives only while an edit box asks for it (TextInputHost), not from the start as SDL would have it.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Size Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::setSize(Size size) {
    // The casts drop fractions: 1024.9 becomes 1024.
    SDL_SetWindowSize(_window, static_cast<int>(size.width), static_cast<int>(size.height));
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::swap() {
    SDL_GL_SwapWindow(_window);
}

uint32_t Window::id() const {
    return SDL_GetWindowID(_window);
}

}  // namespace ondavel
