/*
 * Puts the sea picture at z-order -1, under the bar that placeIconBar builds; bar() may be called
 * only once onCreate has run.
 */
#include "app/views/catch_fish/icon_bar_view.h"

#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/icon_bar_place.h"
#include "engine/engine.h"
#include "engine/scene/sprite.h"

namespace ondavel {

IconBarView::IconBarView() {
    setName("IconBarView");
}

IconBarView::~IconBarView() = default;

void IconBarView::onCreate() {
    auto& sea = add<Sprite>(SEA_IMAGE);
    sea.setAnchor({0.5F, 0.5F});
    sea.setZOrder(-1);
    _bar = &placeIconBar(*this);
}

}  // namespace ondavel
