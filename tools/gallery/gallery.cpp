/*
 * Puts one window or component sample at a time on an offscreen screen, steps frames by hand until
 * it stands still, then inspects it and saves a PNG. Both shoot calls go the same way: drop old
 * errors, start a local server and a client on one shared manual clock, close what the client
 * opened, show the subject, settle, gather faults, draw. The frame step takes its clock and server
 * from members those calls set, so it must run inside them. The window, the renderer and the log
 * sink that collects errors last as long as the gallery.
 */
#include "gallery/gallery.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "app/app.h"
#include "app/gallery/component_samples.h"
#include "app/gallery/component_stage_view.h"
#include "app/gallery/gallery_stage.h"
#include "app/gallery/view_inspector.h"
#include "app/startup/client.h"
#include "app/startup/search_order.h"
#include "devserver/dev_server.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "gallery/gallery_page.h"
#include "lib/http/http_client.h"

namespace ondavel {
namespace {

// The animations below `node` that will end by themselves.
size_t endingActions(Node& node) {
    // Sums over the whole subtree, so an animation on a deeply nested child holds the shot back as
    // much as one on the view itself.
    size_t count = node.endingActionCount();
    for (const auto& child : node.children()) count += endingActions(*child);
    return count;
}

}  // namespace

Gallery::Gallery(std::filesystem::path packageRoot, std::filesystem::path dataDir, std::filesystem::path out)
    : _packageRoot(std::move(packageRoot)), _dataDir(std::move(dataDir)), _out(std::move(out)) {
    // No display is needed: the offscreen driver gives the same GL context and pixels, the dummy one silent audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The window comes after both variables, as SDL chooses its drivers when its subsystems start.
    // The renderer follows the window, whose GL context it draws with.
    _window = std::make_unique<Window>(WindowOptions{.title = "ondavel-gallery", .size = DESIGN_SIZE});
    _renderer = std::make_unique<Renderer>(DESIGN_SIZE);
    // Lines below error level are dropped here; the errors pile up until takeErrors() empties
    // them.
    Log::setSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::error) _errors.emplace_back(line);
    });
}

Gallery::~Gallery() {
    // The sink captured this object's address, so it is unhooked before the object goes. The
    // renderer then goes before the window, while the GL context still exists.
    Log::setSink(nullptr);
    _renderer.reset();
    _window.reset();
}

// Builds a whole client just to read its view table, and drops it without stepping a frame.
std::vector<std::string> Gallery::viewNames() {
    Client client({.packageRoot = _packageRoot, .dataDir = _dataDir, .clock = std::make_shared<ManualClock>()});
    return client.app().views().names();
}

std::vector<std::string> Gallery::shoot(const std::string& name, GalleryPage& page) {
    std::vector<std::string> faults;
    auto note = [&](const std::string& shot, const std::vector<std::string>& found) {
        for (const auto& fault : found) faults.push_back(fmt::format("{}: {}", shot, fault));
    };
    // The result is thrown away on purpose: errors logged before this view's client starts must
    // not count against it.
    takeErrors();
    _clock = std::make_shared<ManualClock>();
    // Its settings lead the client to it.
    DevServer server(
        {.settingsFile = storagePath(_dataDir) / "res" / "global.json", .resourceDir = _packageRoot / "res"}, *_clock);
    server.start();
    // Lets step() poll this server. It is a plain pointer to a local, hence the reset before the
    // return. The client is declared after the server and so is destroyed first.
    _server = &server;
    Client client({.packageRoot = _packageRoot, .dataDir = _dataDir, .clock = _clock});
    // The view is shown alone, over the root scene, as a feature would open it.
    step();
    viewMgr().closeAll();
    step();

    GalleryStage stage;
    Ref<ViewBase> view;
    // If the opening breaks off before the assignment, `view` stays null, and take() reports that
    // as a fault.
    guarded("gallery",
            [&] { view = &viewMgr().showBuilt(name, [&] { return client.app().views().createSample(name, stage); }); });
    const ViewInspector inspector(pkgMgr().texts(), Rect{0, 0, DESIGN_SIZE.width, DESIGN_SIZE.height});
    // Settles before collecting, so that errors logged during the animations belong to this shot.
    // The picture is written and listed even when the view is gone, so the page has an entry for
    // it.
    auto take = [&](const std::string& shot) {
        settle(view.get());
        std::vector<std::string> found = takeErrors();
        if (ViewBase* shown = view.get()) {
            for (auto& fault : inspector.inspect(*shown)) found.push_back(std::move(fault));
        } else {
            found.push_back("the view did not open, or closed itself");
        }
        const std::string file = shot + ".png";
        if (!writeShot((_out / file).string())) found.push_back("the shot could not be written");
        note(shot, found);
        page.add({shot, file, found});
    };
    // Counts in whole frames, rounding up: a wait of 0.04 s takes 3 steps, the last begun at about
    // 0.033 s. A wait of 0 takes none.
    for (double waited = 0; waited < stage.firstShotAfter(); waited += FRAME_SECONDS) step();
    take(name);
    // The tabs are shown in turn on the same open view, so each starts from the state the one
    // before it left.
    for (const auto& tab : stage.tabs()) {
        if (ViewBase* shown = view.get()) guarded("gallery tab", [&] { tab.show(*shown); });
        take(fmt::format("{}.{}", name, tab.name));
    }
    _server = nullptr;
    return faults;
}

std::vector<std::string> Gallery::componentNames() const {
    std::vector<std::string> names;
    for (const auto& sample : componentSampleList().all()) names.push_back(sample.name);
    return names;
}

std::vector<std::string> Gallery::shootComponent(const std::string& name, GalleryPage& page) {
    // An unknown name ends here with one fault, before a server or client is started, and adds
    // nothing to the page.
    const ComponentSamples::Sample* sample = componentSampleList().find(name);
    if (!sample) return {fmt::format("{}: no such component sample", name)};
    takeErrors();
    _clock = std::make_shared<ManualClock>();
    DevServer server(
        {.settingsFile = storagePath(_dataDir) / "res" / "global.json", .resourceDir = _packageRoot / "res"}, *_clock);
    server.start();
    _server = &server;
    Client client({.packageRoot = _packageRoot, .dataDir = _dataDir, .clock = _clock});
    step();
    viewMgr().closeAll();
    step();

    // A component is shown alone over the backdrop of a window of its own, which the inspector looks over as a view.
    Ref<ViewBase> view;
    guarded("gallery", [&] {
        // The cast holds only as long as the lambda builds a ComponentStageView. `view` is set
        // before the sample is built, so it already refers to the window while the build runs.
        auto& stage = static_cast<ComponentStageView&>(
            viewMgr().showBuilt("COMPONENT_STAGE", [] { return std::make_unique<ComponentStageView>(); }));
        view = &stage;
        sample->build(stage.stage());
    });
    for (double waited = 0; waited < sample->shotAfter; waited += FRAME_SECONDS) step();
    settle(view.get());
    std::vector<std::string> found = takeErrors();
    const ViewInspector inspector(pkgMgr().texts(), Rect{0, 0, DESIGN_SIZE.width, DESIGN_SIZE.height});
    if (ViewBase* shown = view.get()) {
        for (auto& fault : inspector.inspect(*shown)) found.push_back(std::move(fault));
    } else {
        found.push_back("the sample's window did not open, or closed itself");
    }
    const std::string file = fmt::format("components/{}.png", name);
    std::error_code ignored;
    // Does not throw when the folder cannot be made; the result of the write below is what counts.
    std::filesystem::create_directories(_out / "components", ignored);
    if (!writeShot((_out / file).string())) found.push_back("the shot could not be written");
    std::vector<std::string> faults;
    faults.reserve(found.size());
    // Only the returned copy carries the shot's name; the page gets the bare faults, as it prints
    // them under the name.
    for (const auto& fault : found) faults.push_back(fmt::format("components/{}: {}", name, fault));
    page.addComponent({name, file, found});
    _server = nullptr;
    return faults;
}

// Frames 0 and 1 run in any case. From then on it stops as soon as the view is gone or has no
// ending animation left, and at about 3 s, or 180 frames, it gives up waiting. Endless animations
// are not counted, or every view with one would take the full time.
void Gallery::settle(ViewBase* view) {
    Ref<ViewBase> watched = view;
    double waited = 0;
    for (int frames = 0; frames < MIN_FRAMES || waited < MAX_SETTLE_SECONDS; ++frames) {
        if (frames >= MIN_FRAMES && (!watched || endingActions(*watched) == 0)) break;
        step();
        waited += FRAME_SECONDS;
    }
}

void Gallery::step() {
    if (_server) {
        // The clock stands still while a web exchange is in flight, as the server answers from threads of its own.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(MAX_EXCHANGE_SECONDS);
        _server->poll();
        while (app().http().pendingCount() > 0 && std::chrono::steady_clock::now() < limit) {
            // A step of zero seconds lets the client go on with its exchange without moving the
            // animations, so the real time spent waiting does not show in the picture. Past the
            // limit the frame goes on with the request still pending.
            guarded("frame", [] { engine().step(0); });
            _server->poll();
            std::this_thread::yield();
        }
    }
    // The clock and the engine move by the same amount, which keeps times read from the clock in
    // line with the animations.
    _clock->advance(FRAME_SECONDS);
    guarded("frame", [] { engine().step(FRAME_SECONDS); });
}

// Renders without stepping, so the picture shows the state the inspector has just looked at.
bool Gallery::writeShot(const std::string& file) {
    const Size pixels = _window->drawableSize();
    _renderer->beginFrame(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    engine().render(*_renderer);
    _renderer->endFrame();
    return savePng(_renderer->readPixels(), file);
}

std::vector<std::string> Gallery::takeErrors() {
    // Leaves the list empty, so each error is reported once.
    return std::exchange(_errors, {});
}

}  // namespace ondavel
