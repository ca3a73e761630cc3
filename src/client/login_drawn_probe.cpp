#include "client/login_drawn_probe.h"

#include <cstdio>

#include "app/app.h"
#include "app/views/login/login_view_name.h"
#include "app/views/view_mgr.h"

namespace ondavel {

void LoginDrawnProbe::present() {
    // The login screen builds its parts as it opens, so a frame drawn while it is open shows them.
    const bool showing = viewMgr().isOpen(LOGIN_VIEW);
    _surface.present();
    if (_told || !showing) return;
    _told = true;
    std::fputs("login drawn\n", stdout);
    std::fflush(stdout);
}

}  // namespace ondavel
