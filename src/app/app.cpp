#include "app/app.h"

#include "engine/core/error.h"

namespace ondavel {
namespace {

App* gApp = nullptr;

}  // namespace

App::App() {
    require(gApp == nullptr, "App: only one application may exist at a time");
    _pkgMgr = std::make_unique<PkgMgr>();
    _iconMgr = std::make_unique<IconMgr>();
    _animationMgr = std::make_unique<AnimationMgr>();
    _viewMgr = std::make_unique<ViewMgr>(_views);
    _ctrls = std::make_unique<Ctrls>();
    gApp = this;
}

App::~App() {
    _ctrls.reset();
    _viewMgr.reset();
    _animationMgr.reset();
    _iconMgr.reset();
    _pkgMgr.reset();
    gApp = nullptr;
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
