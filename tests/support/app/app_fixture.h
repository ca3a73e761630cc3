#pragma once

#include <memory>

#include "app/app.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "support/gl_fixture.h"

namespace ondavel::test {

// The application over the resources the build made: an engine on a manual clock with build/<preset>/res on the
// search paths and no sound device, the App with the layout loader, and the view manager on a root view at the
// stage's origin. Its own engine comes with an offscreen GL context, for the pictures; a pixel test passes its own.
class AppFixture {
public:
    AppFixture();
    explicit AppFixture(Engine& engine);
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    Engine& engine() { return *_engine; }
    App& app() { return *_app; }
    ViewMgr& viewMgr() { return _app->viewMgr(); }
    ViewBase& root() { return *_root; }
    // The own engine's clock; null when the engine was given.
    ManualClock* clock() { return _clock.get(); }

private:
    void setUp();

    std::unique_ptr<GlWindow> _window;
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<Engine> _ownEngine;
    Engine* _engine = nullptr;
    std::unique_ptr<App> _app;
    ViewBase* _root = nullptr;
};

}  // namespace ondavel::test
