/*
 * Gives tests a hidden offscreen GL window to draw in, reads the pixels back and compares colours
 * within a tolerance. GlWindow starts SDL's video and owns window and context; GlTest draws a
 * frame through its renderer and returns the image, from which pixel takes single colours. The
 * printers make gtest show colours, sizes and rectangles as readable numbers in failures.
 */
#include "support/gl_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>

namespace ondavel {

// Channels are widened to int because a stream would print a uint8_t as a character.
void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ", " << int{color.a} << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.x << ", " << rect.y << ") " << rect.width << "x" << rect.height;
}

namespace test {
namespace {

void startVideo() {
    // The static's initialiser runs once for the whole process; if it throws, the next call tries
    // again.
    static const bool started = [] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
        return true;
    }();
    (void)started;
}

}  // namespace

struct GlWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

GlWindow::GlWindow(int width, int height) : _handles(std::make_unique<Handles>()), _width(width), _height(height) {
    startVideo();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    _handles->window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!_handles->window) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    _handles->context = SDL_GL_CreateContext(_handles->window);
    if (!_handles->context) throw std::runtime_error(std::string("SDL_GL_CreateContext: ") + SDL_GetError());
    SDL_GL_MakeCurrent(_handles->window, _handles->context);
}

GlWindow::~GlWindow() {
    // The context is released before it is deleted, and deleted before the window it was made for.
    SDL_GL_MakeCurrent(_handles->window, nullptr);
    SDL_GL_DeleteContext(_handles->context);
    SDL_DestroyWindow(_handles->window);
}

GlTest::GlTest(int width, int height)
    : window(width, height), renderer(Size{1024, 576}), engine(EngineOptions{.clock = clock}) {}

Image GlTest::drawFrame(const std::function<void(Renderer&)>& draw) {
    renderer.beginFrame(window.width(), window.height());
    // An empty function means the engine's own stage is drawn.
    if (draw)
        draw(renderer);
    else
        engine.render(renderer);
    renderer.endFrame();
    return renderer.readPixels();
}

Color4 GlTest::pixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        // Records the failure and returns a default colour, so the test goes on without reading
        // past the buffer.
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") lies outside the " << image.width << "x" << image.height
                      << " image";
        return {};
    }
    // Rows are counted from the far end of the buffer: in a 4 by 3 image, pixel (1, 0) lies in row
    // 2, at byte (2 * 4 + 1) * 4 = 36.
    const size_t at = (static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

::testing::AssertionResult colorNear(Color4 actual, Color4 expected, int tolerance) {
    // Each channel is judged alone and the limit itself passes: with a tolerance of 2, 100 matches
    // 102 but not 103.
    auto off = [tolerance](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << ::testing::PrintToString(actual) << " is not " << ::testing::PrintToString(expected);
    return ::testing::AssertionSuccess();
}

}  // namespace test
}  // namespace ondavel
