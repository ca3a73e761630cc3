#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "app/ctrls/ctrls.h"
#include "app/utils/global.h"
#include "app/utils/icon_mgr.h"
#include "app/utils/pkg_mgr.h"
#include "app/views/component/anim_mgr.h"
#include "app/views/component/animation_mgr.h"
#include "app/views/view_mgr.h"
#include "app/views/view_table.h"
#include "config/config_tables.h"
#include "lib/jobs/job_scheduler.h"
#include "lib/loader/animation_cache.h"
#include "lib/session/session.h"
#include "lib/word_filter/word_filter.h"

namespace ondavel {

class HttpClient;
class Preferences;
class SdkBridge;
class Widget;
struct TouchEvent;

// The application object: the shared services of one run of the client, on top of the engine. One exists at a time
// and is reached through `app()` and the accessors below; a test may build and destroy many in turn, each on a fresh
// engine.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static bool exists();

    ViewTable& views() { return _views; }
    ViewMgr& viewMgr() { return *_viewMgr; }
    Ctrls& ctrls() { return *_ctrls; }
    // The settings, texts and config tables, and their reload.
    PkgMgr& pkgMgr() { return *_pkgMgr; }
    // Read from the settings file on first use; a ProgramError when it is missing or malformed.
    Global& global() { return _pkgMgr->global(); }
    IconMgr& iconMgr() { return *_iconMgr; }
    // The per-frame budget that resource loading and other long work share.
    JobScheduler& jobSch() { return *_jobSch; }
    // The skeletal animations loaded so far, shared by path.
    AnimationCache& animationCache() { return *_animationCache; }
    // The queue through which skeletal nodes reach the runtime.
    AnimMgr& animMgr() { return *_animMgr; }
    // The ticker of the frame animations.
    AnimationMgr& animationMgr() { return *_animationMgr; }
    // The sensitive-word list that typed texts are checked against (loaded at start-up).
    WordFilter& wordFilter() { return _wordFilter; }
    // The player's stored settings (accounts, volumes, one-time flags): PREFERENCES_FILE in the writable folder,
    // sealed, opened on first use. Without a writable folder, a ProgramError.
    static constexpr std::string_view PREFERENCES_FILE = "preferences.dat";
    Preferences& preferences();

    // How to reach the native-bridge controller (making it on first use); none until that feature registers it.
    void setSdkBridge(std::function<SdkBridge&()> reach) { _sdkBridge = std::move(reach); }
    SdkBridge* sdkBridge() { return _sdkBridge ? &_sdkBridge() : nullptr; }
    // The one HTTP client that every web request of the client shares, made on first use.
    HttpClient& http();

    // A feature's state that outlives its logins (the controllers' resets): made on first use, and kept as long as
    // this application.
    template <class T>
    T& runState() {
        auto& slot = _runStates[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The game-server session of the current login; a ProgramError when there is none.
    Session& session();
    bool hasSession() const { return _session != nullptr; }
    // Makes `session` the current one. The one it replaces lives until the end of the frame.
    void setSession(std::unique_ptr<Session> session);

private:
    static void logWidgetTouch(const TouchEvent& event, Widget& widget);

    ViewTable _views;
    std::unique_ptr<PkgMgr> _pkgMgr;
    std::unique_ptr<IconMgr> _iconMgr;
    std::unique_ptr<AnimationMgr> _animationMgr;
    std::unique_ptr<JobScheduler> _jobSch;
    std::unique_ptr<AnimationCache> _animationCache;
    std::unique_ptr<AnimMgr> _animMgr;
    WordFilter _wordFilter;
    std::unique_ptr<Preferences> _preferences;
    std::function<SdkBridge&()> _sdkBridge;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<ViewMgr> _viewMgr;
    std::unique_ptr<Ctrls> _ctrls;
    std::unique_ptr<Session> _session;
    std::map<std::type_index, std::shared_ptr<void>> _runStates;
};

// The application of this run; a ProgramError when there is none.
App& app();
inline ViewMgr& viewMgr() {
    return app().viewMgr();
}
inline Ctrls& ctrls() {
    return app().ctrls();
}
inline Session& session() {
    return app().session();
}
inline PkgMgr& pkgMgr() {
    return app().pkgMgr();
}
inline Global& global() {
    return app().global();
}
inline IconMgr& iconMgr() {
    return app().iconMgr();
}
inline AnimationMgr& animationMgr() {
    return app().animationMgr();
}
inline JobScheduler& jobSch() {
    return app().jobSch();
}
inline WordFilter& wordFilter() {
    return app().wordFilter();
}
inline Preferences& preferences() {
    return app().preferences();
}

// The lookups every feature uses, under the short names they have always had.

// The UI text of `key` in the settings' language, or the key itself when there is none.
std::string _T(std::string_view key);  // NOLINT(bugprone-reserved-identifier)
// The config table of `Row`, loaded on first use: `if (const Gun* gun = _C<Gun>().find(type)) ...`; or a table
// derived from one (`_C<GunLevelMap>()`).
template <class Row>
auto _C() {  // NOLINT(bugprone-reserved-identifier)
    return app().pkgMgr().configs().get<Row>();
}
// The view table: every view name and how to make its view.
inline ViewTable& _V() {  // NOLINT(bugprone-reserved-identifier)
    return app().views();
}

}  // namespace ondavel
