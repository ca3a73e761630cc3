/*
 * Builds the icon bar on a layer and looks it up again by name for each question, so no pointer to
 * it is kept here.
 */
#include "app/views/catch_fish/icon_bar_place.h"

#include "app/views/catch_fish/catch_fish_icon.h"
#include "app/views/catch_fish/main_icon.h"
#include "engine/engine.h"

namespace ondavel {
namespace {

const CatchFishIcon* barOf(const ViewBase& hud) {
    // The search only reads the tree.
    return dynamic_cast<const CatchFishIcon*>(ViewBase::seekChild(const_cast<ViewBase*>(&hud), CatchFishIcon::NAME));
}

}  // namespace

CatchFishIcon& placeIconBar(ViewBase& hud) {
    auto& bar = hud.add<CatchFishIcon>();
    // Every view stands at the screen's centre.
    const Size design = engine().designSize();
    // The offset moves the origin from the centre to a corner: a 1280 by 720 design gives (-640,
    // -360).
    bar.setPosition(-design.width / 2, -design.height / 2);
    bar.onCreate();
    return bar;
}

Widget* findBarIcon(const ViewBase& hud, std::string_view name) {
    const CatchFishIcon* bar = barOf(hud);
    return bar ? bar->getIconByName(name) : nullptr;
}

bool isBarMenuShown(const ViewBase& hud) {
    const CatchFishIcon* bar = barOf(hud);
    return bar && bar->isShowMenu();
}

}  // namespace ondavel
