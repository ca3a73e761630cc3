#include "engine/platform/window_surface.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/sdl_text_input.h"
#include "engine/platform/stand_in_text_input.h"
#include "engine/platform/window.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/widget.h"
#include "support/paths.h"

namespace ondavel {
namespace {

// Windows in tests need no display. The offscreen driver keeps the drawable at its first size, so a test that
// draws opens its window at the size it wants.
WindowOptions offscreen(Size size) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return {.size = size};
}

// A window, its renderer and an engine, made and unmade in the order their GL resources need.
struct WindowRig {
    explicit WindowRig(Size size = {1024, 576}) : window(offscreen(size)) {}
    Window window;
    Renderer renderer{{1024, 576}};
    Engine eng;
};

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

Color4 pixelAt(const Image& image, int x, int yFromTop) {
    const auto* p = &image.rgba[(static_cast<size_t>(yFromTop) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace

TEST(WindowSurface, ScreenshotShowsTheStageLetterboxed) {
    WindowRig rig({2048, 576});  // bars of 512 pixels at the sides
    rig.eng.stage().add<ColorLayer>(Color4{200, 30, 40}, Size{1024, 576});

    WindowSurface surface(rig.window, rig.renderer);
    ASSERT_TRUE(surface.canDraw());
    surface.present();
    const auto file = (test::scratchDir() / "shot.png").string();
    ASSERT_TRUE(surface.saveScreenshot(file));

    std::string error;
    auto image = loadImage(file, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 2048);
    EXPECT_EQ(image->height, 576);
    EXPECT_EQ(pixelAt(*image, 1024, 288), (Color4{200, 30, 40, 255}));
    EXPECT_EQ(pixelAt(*image, 511, 288).rgb(), colors::black);
    EXPECT_EQ(pixelAt(*image, 512, 288).rgb(), (Color3{200, 30, 40}));
}

TEST(WindowSurface, ClicksReachTheStageAndQuitEndsThePoll) {
    WindowRig rig;
    rig.window.setSize({1024, 1152});  // bars of 288 pixels above and below
    auto& button = rig.eng.stage().add<Widget>();
    button.setSize(100, 50);
    button.setPosition(400, 100);
    button.setTouchEnabled(true);
    int clicks = 0;
    button.onClick([&] { ++clicks; });

    WindowSurface surface(rig.window, rig.renderer);
    ASSERT_TRUE(surface.pollInput());  // drains the window's own events
    // Design (450, 125) is pixel (450, 288 + 576 - 125) of this window.
    pushMouse(SDL_MOUSEBUTTONDOWN, 450, 739);
    pushMouse(SDL_MOUSEBUTTONUP, 452, 741);
    EXPECT_TRUE(surface.pollInput());
    EXPECT_EQ(clicks, 1);
    pushMouse(SDL_MOUSEBUTTONDOWN, 450, 600);  // design y 264: above the button
    pushMouse(SDL_MOUSEBUTTONUP, 450, 600);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(surface.pollInput());
    EXPECT_EQ(clicks, 1);
}

TEST(WindowSurface, LendsTheEngineTheWindowsTextHostWhileItLives) {
    WindowRig rig;
    {
        WindowSurface surface(rig.window, rig.renderer);
        EXPECT_NE(dynamic_cast<SdlTextInput*>(&rig.eng.textInput()), nullptr);
    }
    EXPECT_NE(dynamic_cast<StandInTextInput*>(&rig.eng.textInput()), nullptr);
}

}  // namespace ondavel
