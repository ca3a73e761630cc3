#pragma once

#include <string_view>

namespace ondavel {

class CatchFishIcon;
class ViewBase;
class Widget;

// Where the heads-up layer meets its icon bar, whose icons open the lobby's windows. `placeIconBar` builds the bar
// of one room entry on the layer `hud`, with its origin at the screen's bottom-left; the bar lives as long as the
// layer. The layer finds the bar's icons by their icon names; without a bar there is no icon and no menu.
CatchFishIcon& placeIconBar(ViewBase& hud);
Widget* findBarIcon(const ViewBase& hud, std::string_view name);
bool isBarMenuShown(const ViewBase& hud);

}  // namespace ondavel
