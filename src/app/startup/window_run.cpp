/*
 * Sets up the window, renderer, client and surface as locals, runs the frame loop over them until
 * it returns, and turns an escaping exception into exit code 1.
 */
#include "app/startup/window_run.h"

#include <cstdio>
#include <exception>

#include "app/startup/client.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/platform/window_surface.h"
#include "engine/render/renderer.h"

namespace ondavel {

int runInWindow(ClientOptions options, const std::function<void(Client&, WindowSurface&, Renderer&)>& ready,
                const FrameWrap& frames) {
    // Locals are destroyed in reverse order, so the window and renderer outlive the surface built
    // from them.
    Window window;
    Renderer renderer(DESIGN_SIZE);
    Client client(std::move(options));
    WindowSurface surface(window, renderer);
    if (ready) ready(client, surface, renderer);
    if (frames) {
        // The wrapper is held here so that it outlives the loop, which only borrows it.
        const std::unique_ptr<FrameSurface> wrapped = frames(surface);
        FrameLoop(*wrapped).run();
    } else {
        FrameLoop(surface).run();
    }
    return 0;
}

int guardedMain(const char* program, const std::function<int()>& start) {
    try {
        return start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unknown error\n", program);
    }
    return 1;
}

}  // namespace ondavel
