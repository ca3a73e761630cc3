/*
 * Opens a hidden SDL window with an OpenGL ES 2 context and throws SDL's error text if either
 * cannot be made.
 */
#include "bench/gl_window.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

namespace ondavel::bench {

struct GlWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

GlWindow::GlWindow(int width, int height) : _handles(std::make_unique<Handles>()) {
    // These attributes act on what is created after them. The stencil size belongs to the window's
    // pixel format, so they are set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _handles->window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!_handles->window) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    _handles->context = SDL_GL_CreateContext(_handles->window);
    if (!_handles->context) throw std::runtime_error(std::string("SDL_GL_CreateContext: ") + SDL_GetError());
    makeCurrent();
}

GlWindow::~GlWindow() {
    // Another window's context may be current here. The context is released before it is deleted,
    // and deleted before its window.
    makeCurrent();
    SDL_GL_MakeCurrent(_handles->window, nullptr);
    SDL_GL_DeleteContext(_handles->context);
    SDL_DestroyWindow(_handles->window);
}

void GlWindow::makeCurrent() {
    SDL_GL_MakeCurrent(_handles->window, _handles->context);
}

}  // namespace ondavel::bench
