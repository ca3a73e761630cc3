#include "support/app/app_fixture.h"

#include <cstdlib>

#include "engine/io/file_system.h"
#include "support/paths.h"

namespace ondavel::test {

AppFixture::AppFixture()
    : _window(std::make_unique<GlWindow>(1024, 576)),
      _clock(std::make_shared<ManualClock>()),
      _ownEngine(std::make_unique<Engine>(EngineOptions{.clock = _clock})) {
    _engine = _ownEngine.get();
    setUp();
}

AppFixture::AppFixture(Engine& engine) : _engine(&engine) {
    setUp();
}

void AppFixture::setUp() {
    // The loading screen plays music: a device that plays nothing.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // As a package: the resources' folder, and its parent for "res/global.json".
    _engine->files().addSearchPath(resDir());
    _engine->files().addSearchPath(resDir().parent_path());
    _app = std::make_unique<App>();
    _root = &_engine->stage().add<ViewBase>();
    _root->setName("root");
    _app->viewMgr().init(_root);
}

AppFixture::~AppFixture() {
    _app.reset();
    if (_root) _root->removeFromParent();
    _engine->endFrame();
}

}  // namespace ondavel::test
