#include "app/views/component/request_overlay.h"

#include "app/views/component/widget_factory.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"

namespace ondavel {

RequestOverlay::RequestOverlay() {
    setName("requestView");
    const Size screen = engine().designSize();
    setSize(screen);
    setTouchEnabled(true);
    const Vec2 centre{screen.width / 2, screen.height / 2};
    for (const char* image : {REQUEST_BG, REQUEST_ANI}) {
        auto picture = WidgetFactory::image({.image = image, .widget = {.touch = false}});
        picture->setAnchor({0.5F, 0.5F});
        picture->setPosition(centre);
        _spinner = &add(std::move(picture));
    }
    setVisible(false);
}

void RequestOverlay::show() {
    if (visible()) return;
    _spinner->runAction(forever(rotateBy(1, SPIN_SPEED)));
    setVisible(true);
}

void RequestOverlay::hide() {
    if (!visible()) return;
    _spinner->stopAllActions();
    setVisible(false);
}

}  // namespace ondavel
