/*
 * Brings up the engine, the application and the root view in that order and takes them down again.
 * The constructor runs start(), and shutDown() serves both a failed start and the destructor, so
 * it has to cope with a run that is only partly set up. The stage owns the root view; the client
 * keeps Refs to it, which the accessors check before each use.
 */
#include "app/startup/client.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/messages/message_catalogue.h"
#include "app/platform/stand_in_host.h"
#include "app/startup/search_order.h"
#include "app/views/component/widget_factory.h"
#include "app/views/game_scene.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace ondavel {
namespace fs = std::filesystem;

Client::Client(ClientOptions options) {
    try {
        start(std::move(options));
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the half-built
        // run is taken down here.
        shutDown();
        throw;
    }
}

void Client::start(ClientOptions options) {
    _engine = std::make_unique<Engine>(EngineOptions{
        .clock = std::move(options.clock),
        .seed = options.seed,
        .platform = options.platform,
        .designSize = DESIGN_SIZE,
    });
    // A phone profile played here has no phone around it: the stand-in answers the bridge's calls.
    if (isMobile(options.platform)) _engine->setHost(std::make_unique<StandInHost>());
    const fs::path res = options.packageRoot / "res";
    require(fs::is_directory(res),
            fmt::format("no resources in {}: build them (make build), or start the program where it was built",
                        res.string()));
    _storage = ondavel::storagePath(options.dataDir);
    setSearchOrder(_engine->files(), _storage, options.packageRoot);
    if (!options.firstSearchFolder.empty()) {
        const fs::path first = _storage / options.firstSearchFolder;
        std::error_code ignored;
        // A failure to create the folder is ignored and does not end start-up.
        fs::create_directories(first, ignored);
        _engine->files().addSearchPath(first, FileSystem::Place::front);
    }
    logInfo("STORAGE_PATH: {}", _storage.generic_string());

    _app = std::make_unique<App>();
    // The settings and the texts of their language are read now, so that a missing or broken file ends start-up.
    _app->global();
    _app->pkgMgr().texts();
    catalogue();
    // Read before the new font is set. Once filled, it also tells shutDown() that there is a font
    // to give back.
    _previousFont = Label::defaultFont();
    Label::setDefaultFont(WidgetFactory::DEFAULT_FONT_NAME);

    if (options.prepare) options.prepare(*_app);

    std::unique_ptr<ViewBase> root = options.rootView ? options.rootView() : make<GameScene>(options.developer);
    require(root != nullptr, "Client: the root view factory made no view");
    // Both are taken while `root` still owns the view, since it is moved into the stage below. The
    // scene stays null for a root of another type.
    _root = root.get();
    _scene = dynamic_cast<GameScene*>(root.get());
    _app->viewMgr().init(root.get());
    _engine->stage().add(std::move(root));
}

Client::~Client() {
    shutDown();
}

void Client::shutDown() {
    // The views leave the stage while the application they use is still there.
    if (_engine) {
        _engine->stage().removeAllChildren();
        _engine->endFrame();
    }
    _app.reset();
    _engine.reset();
    // Empty when the start failed before the font was changed.
    if (_previousFont) Label::setDefaultFont(*_previousFont);
}

ViewBase& Client::root() const {
    ViewBase* root = _root.get();
    require(root != nullptr, "Client: the root view is gone");
    return *root;
}

GameScene& Client::scene() const {
    GameScene* scene = _scene.get();
    require(scene != nullptr, "Client: the root scene is gone");
    return *scene;
}

}  // namespace ondavel
