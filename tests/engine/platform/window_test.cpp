#include "engine/platform/window.h"

#include <cstdlib>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/platform/sdl_text_input.h"
#include "engine/platform/stand_in_text_input.h"

namespace ondavel {
namespace {

// Windows in tests never need a display.
void useOffscreenVideo(const char* driver = "offscreen") {
    // SDL reads this variable when its video starts, so it has to be set before the first Window;
    // the final 1 overwrites a value already there.
    setenv("SDL_VIDEODRIVER", driver, 1);
}

}  // namespace

TEST(Window, OpensWithAStencilledContextAndResizes) {
    useOffscreenVideo();
    Window window;
    EXPECT_EQ(window.windowSize(), (Size{1024, 576}));
    EXPECT_EQ(window.drawableSize(), (Size{1024, 576}));
    EXPECT_FALSE(window.minimised());
    int stencil = 0;
    int profile = 0;
    // These queries ask the current GL context, so the window must still be open.
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(stencil, 8);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_ES);
    EXPECT_FALSE(SDL_IsTextInputActive());  // typing reaches the game only when an edit box asks

    window.setSize({800, 700});
    window.swap();
    EXPECT_EQ(window.windowSize(), (Size{800, 700}));
    EXPECT_EQ(window.drawableSize(), (Size{800, 700}));
}

TEST(Window, FailureSaysWhatToFix) {
    // Once some test in this process has started SDL's video for good, no driver can fail any more.
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "SDL's video is already running in this process";
    useOffscreenVideo("no-such-driver");
    try {
        Window window;
        ADD_FAILURE() << "a window opened without a video driver";
    } catch (const ProgramError& e) {
        // The message has to contain the very setting that would let the program run without a
        // display.
        EXPECT_NE(std::string(e.what()).find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << e.what();
    }
    // The environment belongs to the whole process, so the bad driver name must not stay behind
    // for later tests.
    useOffscreenVideo();
}

TEST(TextInput, SdlHostStartsStopsAndSharesTheClipboard) {
    useOffscreenVideo();
    Window window;
    // Declared after the window and so destroyed before it, which keeps the window's id valid for
    // as long as the host exists.
    SdlTextInput host(window.id(), {1024, 576});
    host.startTextInput({100, 100, 200, 40});
    EXPECT_TRUE(host.textInputActive());
    host.stopTextInput();
    EXPECT_FALSE(host.textInputActive());
    host.setClipboardText("复制 me");
    EXPECT_EQ(host.clipboardText(), "复制 me");
}

TEST(TextInput, EngineHoldsAStandInThatRemembersWhatItWasTold) {
    Engine eng;
    auto* standIn = dynamic_cast<StandInTextInput*>(&eng.textInput());
    ASSERT_NE(standIn, nullptr);
    standIn->startTextInput({10, 20, 300, 40});
    EXPECT_TRUE(standIn->textInputActive());
    EXPECT_EQ(standIn->area(), (Rect{10, 20, 300, 40}));
    standIn->stopTextInput();
    EXPECT_FALSE(standIn->textInputActive());
    standIn->setClipboardText("pasted");
    EXPECT_EQ(eng.textInput().clipboardText(), "pasted");

    eng.setTextInput(std::make_unique<SdlTextInput>(0, eng.designSize()));
    eng.setTextInput(nullptr);  // back to a fresh stand-in
    EXPECT_NE(dynamic_cast<StandInTextInput*>(&eng.textInput()), nullptr);
    EXPECT_EQ(eng.textInput().clipboardText(), "");
}

}  // namespace ondavel
