// Opens the game's window with a button and an edit box and prints a line for each thing it sees, for a script to drive
// it with real mouse clicks, typing and resizes on a virtual display:
//   button X Y W H            the button's box in design units, once at the start
//   edit X Y W H              the edit box's box in design units, once at the start
//   window W H                the window's size, at the start and after every resize
//   ready                     once the first frame is on screen
//   touch PHASE ID X Y        every touch, in design units (y up)
//   click                     the button was clicked
//   text TEXT                 text typed, as it arrives (UTF-8)
//   content TEXT              the edit box's content after each change the user made
//   shot                      F12 saved a screenshot (with --shots)
//   timeout                   nobody pressed Escape in time
// Escape ends it. The exit status is 1 when the engine logged an error.
#include <cstdio>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/input_sink.h"
#include "engine/platform/window.h"
#include "engine/platform/window_surface.h"
#include "engine/render/renderer.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"

namespace ondavel {
namespace {

constexpr Rect kButton{412, 238, 200, 100};
constexpr Rect kEdit{312, 80, 400, 64};
constexpr Color4 kSea{20, 60, 110};
constexpr Color4 kButtonColour{240, 160, 40};

template <class... A>
void say(fmt::format_string<A...> format, A&&... args) {
    fmt::print(format, std::forward<A>(args)...);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string_view phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return "began";
        case TouchPhase::moved: return "moved";
        case TouchPhase::ended: return "ended";
        case TouchPhase::cancelled: return "cancelled";
    }
    return "?";
}

// Prints what arrives, then hands it on to the engine as usual.
class PrintingInput : public InputSink {
public:
    bool escaped = false;
    bool shot = false;

    void touch(const TouchEvent& e) override {
        say("touch {} {} {:.2f} {:.2f}", phaseName(e.phase), e.id, e.position.x, e.position.y);
        InputSink::touch(e);
    }
    void key(const KeyEvent& e) override {
        if (e.key == Key::escape && e.pressed) escaped = true;
        if (e.key == Key::f12 && e.pressed) shot = true;
        InputSink::key(e);
    }
    void textInput(const TextInputEvent& e) override {
        say("text {}", e.text);
        InputSink::textInput(e);
    }
};

int run(double timeout, const std::string& shots) {
    Window window({.title = "window probe"});
    Renderer renderer({1024, 576});
    Engine eng;
    Lifetime owner;

    eng.stage().add<ColorLayer>(kSea, eng.designSize());
    auto& button = eng.stage().add<Button>();
    button.setName("button");
    button.setPosition(kButton.x, kButton.y);
    button.setSize(kButton.width, kButton.height);
    button.add(make<ColorLayer>(kButtonColour, button.size()), -1);
    button.setTitleText("开火 Fire");
    button.setTitleFontSize(28);
    button.onClick([] { say("click"); });
    say("button {} {} {} {}", kButton.x, kButton.y, kButton.width, kButton.height);

    auto& edit = eng.stage().add<EditBox>();
    edit.setName("edit");
    edit.setPosition(kEdit.x, kEdit.y);
    edit.setSize(kEdit.width, kEdit.height);
    edit.add(make<ColorLayer>(Color4{250, 245, 230}, edit.size()), -1);
    edit.setTextColor({40, 30, 20});
    edit.setFontSize(30);
    edit.setPlaceholder("点这里输入");
    edit.onEvent(owner, [&edit](EditBoxEvent e) {
        if (e == EditBoxEvent::changed) say("content {}", edit.text());
    });
    say("edit {} {} {} {}", kEdit.x, kEdit.y, kEdit.width, kEdit.height);

    PrintingInput input;
    WindowSurface surface(window, renderer, input);
    FrameLoop loop(surface);

    Size shown{};
    eng.scheduler().everyFrame(owner, [&](double) {
        if (input.escaped) loop.stop();
        if (input.shot && !shots.empty()) {
            input.shot = false;
            static int count = 0;
            surface.saveScreenshot(fmt::format("{}/window_{}.png", shots, ++count));
            say("shot");
        }
        const Size now = window.windowSize();
        if (now == shown) return;
        const bool first = shown == Size{};
        shown = now;
        say("window {} {}", now.width, now.height);
        if (first) eng.scheduler().nextFrame(owner, [] { say("ready"); });
    });
    eng.scheduler().after(owner, timeout, [&] {
        say("timeout");
        loop.stop();
    });
    loop.run();
    return Log::errorCount() > 0 ? 1 : 0;
}

}  // namespace
}  // namespace ondavel

int main(int argc, char** argv) {
    CLI::App app("Opens the game's window with a button and prints what it sees.");
    double timeout = 30;
    app.add_option("--timeout", timeout, "Seconds to wait for Escape before giving up")->check(CLI::PositiveNumber);
    std::string shots;
    app.add_option("--shots", shots, "Folder for the screenshots that F12 takes");
    CLI11_PARSE(app, argc, argv);
    try {
        return ondavel::run(timeout, shots);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_probe: %s\n", e.what());
        return 2;
    }
}
