#pragma once

#include <string_view>

namespace ondavel {

class CatchFishUI;
class Widget;

// Where the heads-up layer meets its icon bar, whose icons open the lobby's windows: the bar is placed once the
// seats are filled, and the layer finds its icons by their icon names. Without a bar there is no icon and no menu.
void placeIconBar(CatchFishUI& hud);
Widget* findBarIcon(const CatchFishUI& hud, std::string_view name);
bool isBarMenuShown(const CatchFishUI& hud);

}  // namespace ondavel
