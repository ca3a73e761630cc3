#include "app/views/catch_fish/icon_bar_place.h"

namespace ondavel {

void placeIconBar(CatchFishUI& /*hud*/) {}

Widget* findBarIcon(const CatchFishUI& /*hud*/, std::string_view /*name*/) {
    return nullptr;
}

bool isBarMenuShown(const CatchFishUI& /*hud*/) {
    return false;
}

}  // namespace ondavel
