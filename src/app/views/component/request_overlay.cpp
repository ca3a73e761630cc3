/*
 * Creates its two pictures on the first `show`, then only starts or stops the turning and flips
 * visibility. The visible flag guards both ways: a repeated `show` adds no second rotation, and a
 * `hide` before the first `show` does not reach the null `_spinner`.
 */
#include "app/views/component/request_overlay.h"

#include "app/views/component/widget_factory.h"
#include "engine/action/actions.h"
#include "engine/engine.h"
#include "engine/ui/image_view.h"

namespace ondavel {

RequestOverlay::RequestOverlay() {
    setName("requestView");
    setSize(engine().designSize());
    setTouchEnabled(true);
    setVisible(false);
}

void RequestOverlay::show() {
    if (visible()) return;
    // The pictures come at the first wait, so that start-up does not load the shared atlas for them.
    if (!_spinner) {
        const Vec2 centre{size().width / 2, size().height / 2};
        for (const char* image : {REQUEST_BG, REQUEST_ANI}) {
            auto picture = WidgetFactory::image({.image = image, .widget = {.touch = false}});
            picture->setAnchor({0.5F, 0.5F});
            picture->setPosition(centre);
            // The last picture added stays in `_spinner`, so `REQUEST_ANI` must come last in the
            // list.
            _spinner = &add(std::move(picture));
        }
    }
    _spinner->runAction(forever(rotateBy(1, SPIN_SPEED)));
    setVisible(true);
}

void RequestOverlay::hide() {
    if (!visible()) return;
    _spinner->stopAllActions();
    setVisible(false);
}

}  // namespace ondavel
