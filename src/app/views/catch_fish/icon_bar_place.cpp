#include "app/views/catch_fish/icon_bar_place.h"

#include "app/views/catch_fish/catch_fish_icon.h"
#include "engine/engine.h"

namespace ondavel {

CatchFishIcon& placeIconBar(ViewBase& hud) {
    auto& bar = hud.add<CatchFishIcon>();
    // Every view stands at the screen's centre.
    const Size design = engine().designSize();
    bar.setPosition(-design.width / 2, -design.height / 2);
    bar.onCreate();
    return bar;
}

}  // namespace ondavel
