/*
 * Builds the client's shared services in order, publishes the application through one global
 * pointer and takes the services down again in a chosen order. The free accessors go through that
 * pointer, so they work only between the end of the constructor and the end of the destructor's
 * body. The HTTP client and the preferences are made on first use, and the session comes and goes
 * with the logins.
 */
#include "app/app.h"

#include "app/ctrls/ctrl_hooks.h"
#include "app/views/guide/guide_view.h"
#include "app/views/view_list.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/file_system.h"
#include "engine/io/secure_preferences.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/widget.h"
#include "lib/http/http_client.h"
#include "lib/loader/skeleton_files.h"

namespace ondavel {
namespace {

App* gApp = nullptr;

}  // namespace

// On windows every widget touch is logged with its view, its name and where it began, to find a control
// from a play report.
void App::logWidgetTouch(const TouchEvent& event, Widget& widget) {
    if (event.phase != TouchPhase::began || !Engine::exists() || engine().platform() != Platform::windows || !gApp)
        return;
    logInfo("视图[{}], 控件名:{}, 点击位置[x:{},y:{}]", gApp->viewMgr().getViewNameByChild(&widget), widget.name(),
            static_cast<int>(event.position.x), static_cast<int>(event.position.y));
}

App::App() {
    // Checked before anything is registered, so a refused second application leaves the first
    // one's hooks alone.
    require(gApp == nullptr, "App: only one application may exist at a time");
    registerViews(_views);
    _pkgMgr = std::make_unique<PkgMgr>();
    _iconMgr = std::make_unique<IconMgr>();
    _animationMgr = std::make_unique<AnimationMgr>();
    _jobSch = std::make_unique<JobScheduler>();
    _animationCache = std::make_unique<AnimationCache>(std::make_unique<SkeletonFiles>());
    _animMgr = std::make_unique<AnimMgr>();
    _viewMgr = std::make_unique<ViewMgr>(_views);
    // The factory captures `this` and uses `_views`, which as a plain member outlives the view
    // manager.
    _viewMgr->setGuideFactory([this](int stepId) { return _views.create(GUIDE_VIEW, GuideViewParams{stepId}); });
    _ctrls = std::make_unique<Ctrls>();
    registerCtrlHooks(*this);
    ViewBase::setLayoutLoader([](std::string_view file) { return loadLayout(file); });
    Widget::setTouchObserver(logWidgetTouch);
    if (Engine::exists())
        engine().layouts().setTexts([](std::string_view key) -> std::optional<std::string> { return _T(key); });
    // Set last: until here app() throws, so the steps above must not reach services through it.
    // The callbacks installed above look it up only when they are called.
    gApp = this;
}

App::~App() {
    // The touch observer and the text lookup both lead back to this application, so they are taken
    // out of the longer-lived widget class and engine before any service goes.
    Widget::setTouchObserver({});
    if (Engine::exists()) engine().layouts().setTexts({});
    // Controllers go first and the package manager last, so that those torn down earlier can still
    // reach the services below them. The global pointer is cleared only after them all, which
    // keeps app() usable in their destructors.
    _ctrls.reset();
    _session.reset();
    _http.reset();
    _viewMgr.reset();
    _animMgr.reset();
    _animationCache.reset();
    _jobSch.reset();
    _animationMgr.reset();
    if (_preferences) _preferences->flush();
    _preferences.reset();
    _iconMgr.reset();
    _pkgMgr.reset();
    gApp = nullptr;
}

Session& App::session() {
    require(_session != nullptr, "session() - no game-server session: log in first");
    return *_session;
}

void App::setSession(std::unique_ptr<Session> session) {
    // The new session is in place before the old one is handed over, so session() does not return
    // the outgoing one. Without an engine the old one is destroyed on return.
    std::unique_ptr<Session> previous = std::move(_session);
    _session = std::move(session);
    if (previous && Engine::exists()) engine().drop(std::move(previous));
}

HttpClient& App::http() {
    if (!_http) _http = std::make_unique<HttpClient>();
    return *_http;
}

Preferences& App::preferences() {
    if (!_preferences) {
        const auto& folder = engine().files().writablePath();
        // A failure leaves `_preferences` empty, so a later call tries again once the folder is
        // known.
        require(!folder.empty(), "preferences() - no writable folder: start the client first");
        _preferences = std::make_unique<SecurePreferences>(folder / PREFERENCES_FILE);
    }
    return *_preferences;
}

bool App::exists() {
    return gApp != nullptr;
}

App& app() {
    if (!gApp) throw ProgramError("app() - no application is running");
    return *gApp;
}

std::string _T(std::string_view key) {  // NOLINT(bugprone-reserved-identifier)
    return app().pkgMgr().texts().get(key);
}

}  // namespace ondavel
