#include "app/views/start_view/start_view.h"

#include "app/app.h"
#include "app/startup/first_screens.h"
#include "app/utils/res_path.h"
#include "app/views/login/login_view.h"
#include "app/views/start_view/start_view_name.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"
#include "engine/ui/layout_loader.h"

namespace ondavel {

StartView::StartView() {
    // The login screen's atlases, the shared one among them, are decoded while the splash shows, so that the login
    // screen follows the splash at once.
    engine().layouts().preloadAtlases(LoginView::UI_FILE, lifetime());
    auto& picture = add<Sprite>(resPath::getUIImage(IMAGE));
    picture.setName("imgStartBg");
    picture.setAnchor({0.5F, 0.5F});
    after(SPLASH_SECONDS, [this] {
        if (!showIfRegistered(LOGIN_VIEW_NAME, "the splash stays")) return;
        viewMgr().close(*this);
    });
}

}  // namespace ondavel
