#pragma once

#include <memory>

#include "app/ctrls/ctrls.h"
#include "app/views/view_mgr.h"
#include "app/views/view_table.h"
#include "lib/session/session.h"

namespace ondavel {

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

    // The game-server session of the current login; a ProgramError when there is none.
    Session& session();
    bool hasSession() const { return _session != nullptr; }
    // Makes `session` the current one. The one it replaces lives until the end of the frame.
    void setSession(std::unique_ptr<Session> session);

private:
    ViewTable _views;
    std::unique_ptr<ViewMgr> _viewMgr;
    std::unique_ptr<Ctrls> _ctrls;
    std::unique_ptr<Session> _session;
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

}  // namespace ondavel
