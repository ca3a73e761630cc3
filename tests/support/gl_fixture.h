#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace ondavel {

void PrintTo(const Color4& color, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

namespace test {

// An offscreen window with a current OpenGL ES 2 context that has a stencil buffer. Needs no display.
class GlWindow {
public:
    GlWindow(int width, int height);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
    int _width;
    int _height;
};

// A pixel test: an offscreen window (the design size unless a subclass asks for another), a renderer, and an
// engine on a manual clock, built in that order so that textures die while their context lives.
class GlTest : public ::testing::Test {
protected:
    GlTest() : GlTest(1024, 576) {}
    GlTest(int width, int height);

    // Draws one frame, the stage unless `draw` is given, and reads it back.
    Image drawFrame(const std::function<void(Renderer&)>& draw = {});
    // The pixel at (x, y) counted from the lower-left corner, as design units run on a 1024x576 window.
    static Color4 pixel(const Image& image, int x, int y);

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    GlWindow window;
    Renderer renderer;
    Engine engine;
};

// Whether two colours agree within `tolerance` in every channel.
::testing::AssertionResult colorNear(Color4 actual, Color4 expected, int tolerance = 2);

}  // namespace test
}  // namespace ondavel
